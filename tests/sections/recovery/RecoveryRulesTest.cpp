// The rules of the recovery sections on their worked values: section lengths, the plate side
// limit, the Ecodesign rounding and the one criterion of the automatic choice.
#include "sections/recovery/CRecupRotativoSect.h"
#include "sections/recovery/CRecupStaticoSect.h"
#include "sections/recovery/PlateSectionLength.h"
#include "sections/recovery/RecoverySelection.h"

#include <gtest/gtest.h>

struct PlateLengthCase
{
    const char* name;
    double side;
    int layout;
    double length;
};

class PlateLengthTest : public ::testing::TestWithParam<PlateLengthCase> {};

TEST_P(PlateLengthTest, FollowsThePackLayout)
{
    EXPECT_DOUBLE_EQ(PlateSectionLength::PackLength(GetParam().side, GetParam().layout), GetParam().length);
}

// Hand calculations: across, R(1000 × 1.41 × 0.5 / 10) × 10 + 110 = 820 per half, 1640 in all;
// upright, R(1000 × 1.41 / 10) × 10 + 200 = 1610.
INSTANTIATE_TEST_SUITE_P(WorkedValues, PlateLengthTest, ::testing::Values(
    PlateLengthCase{"Across1000", 1000.0, CRecupStaticoSect::kLayoutAcross, 1640.0},
    PlateLengthCase{"Upright1000", 1000.0, CRecupStaticoSect::kLayoutUpright, 1610.0},
    PlateLengthCase{"Across750HalfRoundsUp", 750.0, CRecupStaticoSect::kLayoutAcross, 2.0 * (530.0 + 110.0)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlateSideLimitTest, ThePackTurnedBy45DegreesTakesTwiceThePartsFreeHeightAsItsDiagonal)
{
    // By hand: R(1500 / 1.4142 × 2 / 10) × 10 + 50 = R(212.13) × 10 + 50 = 2170; 685 mm give
    // R(96.87) = 97, 1020 (to the nearest 10 mm, not down).
    EXPECT_DOUBLE_EQ(CRecupStaticoSect::SideLimit(1500.0), 2170.0);
    EXPECT_DOUBLE_EQ(CRecupStaticoSect::SideLimit(685.0), 1020.0);
}

TEST(WheelSectionTest, SectionLengthIsTheWheelDepthPlus300RoundedUp)
{
    // Hand calculation: 215 + 300 = 515 → 520 mm.
    EXPECT_DOUBLE_EQ(std::ceil((215.0 + CRecupRotativoSect::kCasingAllowance) / 10.0) * 10.0, 520.0);
}

struct EcodesignCase
{
    double efficiency;
    bool below;
};

class EcodesignRoundingTest : public ::testing::TestWithParam<EcodesignCase> {};

TEST_P(EcodesignRoundingTest, JudgesTheFigureRoundedToOneDecimal)
{
    EXPECT_EQ(RecoverySelection::IsBelowEcodesign(GetParam().efficiency), GetParam().below);
}

INSTANTIATE_TEST_SUITE_P(WorkedValues, EcodesignRoundingTest, ::testing::Values(
    EcodesignCase{72.96, false}, EcodesignCase{72.94, true}, EcodesignCase{73.0, false}, EcodesignCase{50.0, true}));

TEST(RecoverySelectionTest, TheAutomaticChoiceTakesTheCheapestListedRow)
{
    RecoverySelection s;
    s.rows = {{0, "A", 900.0}, {1, "B", 700.0}, {2, "C", 800.0}, {3, "D", 800.0}};
    s.rows[1].listed = false;   // hidden by the grid: never chosen
    s.rows[2].ecodesign = 74.0;
    s.rows[3].ecodesign = 76.0;
    EXPECT_EQ(s.AutomaticChoice(), 3);
    EXPECT_EQ(s.ListedRows(), (std::vector<int>{0, 2, 3}));
    for (auto& r : s.rows)
        r.listed = false;
    EXPECT_EQ(s.AutomaticChoice(), -1);
}

TEST(RecoverySectionTest, WheelRotorAccessoriesMapToTheEngineRotorTypes)
{
    EXPECT_EQ(CRecupRotativoSect::RotorTypeOf(451), 1);
    EXPECT_EQ(CRecupRotativoSect::RotorTypeOf(452), 2);
    EXPECT_EQ(CRecupRotativoSect::RotorTypeOf(766), 5);
    EXPECT_EQ(CRecupRotativoSect::RotorTypeOf(453), 7);
    EXPECT_EQ(CRecupRotativoSect::RotorTypeOf(-1), 0);
}
