// The single-brand steam library stand-in: its answers are the ":"-separated texts its caller
// reads, with the installation and the lances the steam engine's rules give by hand.
#include "makers/humidifiers/DevatecLibrary.h"

#include <gtest/gtest.h>

namespace {

DevatecLibrary Library()
{
    // Demo models of the brand (family 11) and one of the other brand, which is never offered.
    return DevatecLibrary({{1, QStringLiteral("ELMC 5"), 5.0, 3, 2, 11, 30.5, 3.77},
                           {2, QStringLiteral("ELMC 10"), 10.0, 3, 2, 11, 36.0, 7.54},
                           {3, QStringLiteral("RTH 20"), 20.0, 3, 2, 11, 47.0, 15.08},
                           {4, QStringLiteral("A2"), 2.0, 3, 1, 1, 20.0, 1.5}});
}

} // namespace

TEST(DevatecLibraryTest, HumidifierSolutionIsTheSmallestInstallation)
{
    // 9 kg/h: 2 x 5 kg/h and 1 x 10 kg/h both install 10 kg/h; the first model listed wins.
    EXPECT_EQ(Library().getHumidifierSolution(9), QStringLiteral("9:2:1:5"));
    // 35 kg/h: 4 x 10 = 40 kg/h against 2 x 20 = 40 kg/h; 4 x 5 = 20 kg/h is too little.
    EXPECT_EQ(Library().getHumidifierSolution(35), QStringLiteral("35:4:1:10"));
    // 45 kg/h: only 3 x 20 kg/h of the RTH model (family 2) covers it within four units.
    EXPECT_EQ(Library().getHumidifierSolution(45), QStringLiteral("45:3:2:20"));
}

TEST(DevatecLibraryTest, ManifoldSolutionCarriesTheSteamAcrossTheDuct)
{
    // Width 1000 mm: 1000 - 2 x 50 = 900 mm of room, the longest lance 350 + 3 x 150 = 800 mm.
    // Height 600 mm: from ceil(600 / 300) - 1 = 1 lance; one of 0.8 m carries 0.8 x 30 = 24 kg/h,
    // enough for 9 kg/h in the 25 mm lance (at most 25 kg/h a lance).
    EXPECT_EQ(Library().getManifoldSolution(QStringLiteral("9:2:1:5"), 600.0, 1000.0), QStringLiteral("1:25:800:24"));
    // 60 kg/h needs three such lances (72 kg/h), 20 kg/h each.
    EXPECT_EQ(Library().getManifoldSolution(QStringLiteral("60:3:1:20"), 600.0, 1000.0), QStringLiteral("3:25:800:72"));
}

TEST(DevatecLibraryTest, NothingThatServesIsTheEmptyAnswer)
{
    EXPECT_TRUE(Library().getHumidifierSolution(0).isEmpty());
    EXPECT_TRUE(Library().getHumidifierSolution(81).isEmpty());   // more than 4 x 20 kg/h
    EXPECT_TRUE(Library().getManifoldSolution(QString(), 600.0, 1000.0).isEmpty());
    EXPECT_TRUE(Library().getManifoldSolution(QStringLiteral("9:2:1:5"), 600.0, 400.0).isEmpty());   // no lance fits
    EXPECT_TRUE(Library().getManifoldSolution(QStringLiteral("200:4:2:60"), 600.0, 1000.0).isEmpty());   // 5 lances carry 120
}

TEST(DevatecLibraryTest, MixingLengthOfTheWorkedCase)
{
    // 8 kg/h on 800 mm of lance is 10 kg/h per metre; at 2.5 m/s and 60 % at the outlet the plume
    // mixes in 0.2 s x sqrt(10 / 10) x 0.5 / 0.4 = 0.25 s, that is 0.625 m behind the lances.
    EXPECT_NEAR(DevatecLibrary::getMixingLenght(8.0, 2.5, 60.0, 800.0), 0.625, 1e-9);
    EXPECT_DOUBLE_EQ(DevatecLibrary::getMixingLenght(8.0, 2.5, 60.0, 0.0), 0.0);
}
