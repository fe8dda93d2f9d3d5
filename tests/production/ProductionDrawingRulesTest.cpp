// The naming and sizing rules of the production drawing: the omega block of a unit, the corner
// blocks of a frame and the title block of a drawing, with worked values.
#include "production/ModuleFaceDrawer.h"
#include "production/ProductionSheet.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct OmegaCase
{
    int serie;
    int thicknessCode;
    const char* name;
};

void PrintTo(const OmegaCase& c, std::ostream* os) { *os << c.serie << "/" << c.thicknessCode << " " << c.name; }

class OmegaBlockNameTest : public ::testing::TestWithParam<OmegaCase> {};

TEST_P(OmegaBlockNameTest, ProfileWidthBySeriesThenPanelThickness)
{
    EXPECT_EQ(ModuleFaceDrawer::OmegaBlockName(GetParam().serie, GetParam().thicknessCode),
              QString::fromLatin1(GetParam().name));
}

INSTANTIATE_TEST_SUITE_P(WorkedValues, OmegaBlockNameTest,
                         ::testing::Values(OmegaCase{1, 2, "OM4050"}, OmegaCase{4, 4, "OM6060"}, OmegaCase{2, 1, "OM5035"},
                                           OmegaCase{3, 3, "OM4025"}, OmegaCase{5, 0, "OM030"}));

struct CornerCase
{
    int serie;
    int face;
    double p1;
    double p2;
    const char* start;
    const char* end;
};

void PrintTo(const CornerCase& c, std::ostream* os) { *os << "serie " << c.serie << " face " << c.face << " " << c.start; }

class CornerBlockNameTest : public ::testing::TestWithParam<CornerCase> {};

TEST_P(CornerBlockNameTest, FollowsFaceProfilesAndSeries)
{
    const CornerCase& c = GetParam();
    const auto casing = ProductionCasing::Make(c.serie, 1);
    ASSERT_TRUE(casing);
    const auto [start, end] = ModuleFaceDrawer::CornerBlockNames(*casing, c.face, c.p1, c.p2);
    EXPECT_EQ(start, QString::fromLatin1(c.start));
    EXPECT_EQ(end, QString::fromLatin1(c.end));
}

// Series 1, code 1: corner offset 70 / 2 - 15 = 20 in the faces 0 to 3; series 2: 35 - 20 = 15.
INSTANTIATE_TEST_SUITE_P(WorkedValues, CornerBlockNameTest,
                         ::testing::Values(CornerCase{1, 1, 40, 40, "ANG20", "ANG20"},
                                           CornerCase{2, 1, 36, 50, "ANG36", "ANG15"},   // a joint profile at the start
                                           CornerCase{2, 0, 36, 50, "ANG15", "ANG15"},   // not in the front faces
                                           CornerCase{2, 4, 36, 50, "ANGS36", "ANG50"},  // plan: the joint's own corner
                                           CornerCase{1, 5, 40, 40, "ANG40", "ANG40"},
                                           CornerCase{4, 1, 40, 60, "ANG40G", "ANG60"},  // series 4: grooved 40
                                           CornerCase{4, 2, 40, 60, "ANG60", "ANG60"}));

struct TitleCase
{
    double width;
    double height;
    bool offerDimensions;
    const char* name;
    bool sideStrip;
};

void PrintTo(const TitleCase& c, std::ostream* os)
{
    *os << c.width << " x " << c.height << (c.offerDimensions ? " offer " : " production ") << c.name;
}

class TitleBlockNameTest : public ::testing::TestWithParam<TitleCase> {};

TEST_P(TitleBlockNameTest, SmallestPaperThatHoldsTheDrawingAtOneToTwenty)
{
    const TitleCase& c = GetParam();
    bool side = false;
    EXPECT_EQ(ProductionSheet::TitleBlockName(c.width, c.height, c.offerDimensions, &side), QString::fromLatin1(c.name));
    EXPECT_EQ(side, c.sideStrip);
}

// 4000 x 2400 is 200 x 120 at 1:20: A4 landscape with the bottom strip (210 - 63 = 147 >= 120,
// 297 >= 200): index 4 with the offer's dimensions, 4 - 2 = 2 without. 4900 x 4800 (245 x 240):
// A4 has no room below (147 < 240) nor beside (297 - 170 = 127 < 245); A3 has none below
// (297 - 63 = 234 < 240) but beside (420 - 170 = 250 >= 245, 297 >= 240). 5000 x 3800
// (250 x 190): A3 with the strip below. An upright drawing takes the upright block only with the
// offer's dimensions; index 0 - 2 stays at A0.
INSTANTIATE_TEST_SUITE_P(WorkedValues, TitleBlockNameTest,
                         ::testing::Values(TitleCase{4000, 2400, true, "CartiglioOA4", false},
                                           TitleCase{4000, 2400, false, "CartiglioOA2", false},
                                           TitleCase{4900, 4800, true, "CartiglioOA3", true},
                                           TitleCase{4900, 4800, false, "CartiglioOA1", true},
                                           TitleCase{5000, 3800, true, "CartiglioOA3", false},
                                           TitleCase{2400, 4000, true, "CartiglioVA4", false},
                                           TitleCase{2400, 4000, false, "CartiglioOA2", false},
                                           TitleCase{60000, 20000, true, "CartiglioOA0", true},
                                           TitleCase{60000, 20000, false, "CartiglioOA0", true}));

struct FrameScaleCase
{
    double width;
    double height;
    int index;
    bool landscape;
    int scale;
    bool sideStrip;
};

void PrintTo(const FrameScaleCase& c, std::ostream* os) { *os << c.width << " x " << c.height << " in A" << c.index; }

class FrameScaleTest : public ::testing::TestWithParam<FrameScaleCase> {};

TEST_P(FrameScaleTest, ADrawingTheFrameDoesNotHoldAtOneToTwentyTakesTheFirstUsualScaleThatFits)
{
    const FrameScaleCase& c = GetParam();
    bool side = false;
    EXPECT_EQ(ProductionSheet::FrameScale(c.width, c.height, c.index, c.landscape, &side), c.scale);
    EXPECT_EQ(side, c.sideStrip);
}

// Hand calculations. 4000 x 2400 in A4 landscape: 200 x 120 at 1:20 fits above the strip.
// 7130 x 24590 (the sheet of all faces of a 7 m unit) in A0 landscape (1189 x 841): 1:25 gives
// 983.6 mm high (> 841); 1:30 gives 237.7 x 819.7, too high for the strip below (841 - 63 = 778)
// but beside it (1189 - 170 = 1019 >= 237.7). 60000 x 20000 in A0: 1:50 gives 1200 mm wide
// (> 1189); 1:75 gives 800 x 266.7, which fits above the strip. The same drawing upright
// (841 x 1189): 1:75 gives 800 > 841 - 170 = 671 beside and 266.7 <= 1126 below: below.
INSTANTIATE_TEST_SUITE_P(WorkedValues, FrameScaleTest,
                         ::testing::Values(FrameScaleCase{4000, 2400, 4, true, 20, false},
                                           FrameScaleCase{7130, 24590, 0, true, 30, true},
                                           FrameScaleCase{60000, 20000, 0, true, 75, false},
                                           FrameScaleCase{60000, 20000, 0, false, 75, false}));

} // namespace
