// Where a plate heat exchanger's dampers are drawn in its module, worked by hand from the placing
// rules for a series 1 unit (profile 40, clearance 15, profile offset 20): a 1800 mm section
// 500 mm into its module, 2200 mm high, with a pack of side 1000 mm, division profiles of 50 mm,
// dampers 160 mm deep, a supply part of 1030 mm inner height and the module's height reference
// (the partition) at 1100 mm.
#include "sections/recovery/PlateDamperDrawing.h"
#include "sections/recovery/RecoveryDamperCodes.h"

#include <gtest/gtest.h>

namespace {

namespace Codes = RecoveryDamperCodes;

PlateDamperDrawing::Values Plate()
{
    PlateDamperDrawing::Values v;
    v.position = 3;
    v.start = 500.0;
    v.reference = 1100.0;
    v.length = 1800.0;
    v.beforeSplit = 1800.0;
    v.height = 2200.0;
    v.side = 1000.0;
    v.divisionProfile = 50.0;
    v.damperDepth = 160.0;
    v.supplyInnerHeight = 1030.0;
    v.P = 40.0;
    v.C = 15.0;
    v.F = 20.0;
    return v;
}

struct DrawnCase
{
    const char* name;
    int view;
    int a;
    bool piecesAfterSplit;   // the section goes on in the pieces after its split
    bool drawn;
};

class RecirculationDrawnTest : public ::testing::TestWithParam<DrawnCase> {};

TEST_P(RecirculationDrawnTest, FollowsTheArrangementAndTheSectionsSize)
{
    const DrawnCase& c = GetParam();
    EXPECT_EQ(PlateDamperDrawing::IsRecirculationDrawn(c.view, c.a, c.piecesAfterSplit), c.drawn);
}

INSTANTIATE_TEST_SUITE_P(
    Arrangements, RecirculationDrawnTest,
    ::testing::Values(DrawnCase{"AtTheStartInTheLowerPiece", 0, Codes::kRecirculationAtStart, true, true},
                      DrawnCase{"AtTheEndOfASplitSectionNotBelow", 0, Codes::kRecirculationAtEnd, true, false},
                      DrawnCase{"AtTheEndOfASplitSectionInTheLastPiece", 3, Codes::kRecirculationAtEnd, true, true},
                      DrawnCase{"AtTheEndOfAnUnsplitSectionBelow", 0, Codes::kRecirculationAtEnd, false, true},
                      DrawnCase{"AtTheEndOfAnUnsplitSectionNotInTheLastPiece", 3, Codes::kRecirculationAtEnd, false, false},
                      DrawnCase{"OverThePackOfAnUnsplitSectionBelow", 0, Codes::kRecirculationFitted, false, true},
                      DrawnCase{"TheBypassDamperNeverBelow", 0, Codes::kBypassRecirculation, false, false},
                      DrawnCase{"TheBypassDamperAbove", 1, Codes::kBypassRecirculation, true, true},
                      DrawnCase{"OtherDampersNeverAbove", 1, Codes::kRecirculationFitted, false, false}),
    [](const ::testing::TestParamInfo<DrawnCase>& info) { return std::string(info.param.name); });

struct PlaceCase
{
    const char* name;
    int a;
    bool stacked;
    double length;
    bool frontal;
    double x;
    double lower;
};

class RecirculationPlaceTest : public ::testing::TestWithParam<PlaceCase> {};

// A damper 400 mm high with a first division 60 mm wide.
TEST_P(RecirculationPlaceTest, IsWorkedByHand)
{
    const PlaceCase& c = GetParam();
    PlateDamperDrawing::Values v = Plate();
    v.stacked = c.stacked;
    v.length = c.length;
    v.frontalDamper = c.frontal;
    const PlateDamperDrawing::Place place = PlateDamperDrawing::RecirculationPlace(v, c.a, 400.0, 60.0);
    EXPECT_DOUBLE_EQ(place.x, c.x);
    EXPECT_DOUBLE_EQ(place.lower, c.lower);
}

// hand calculation:
// stacked: at the profile offset 20, on the partition's floor 0;
// beside the pack: lower 1030 + 20 - 120 = 930; at the start x = 40 + 500 = 540; at the end
// x = 40 + 500 + 1800 - 2 x 50 - 400 - 60 = 1780; a section over 2300 mm starts it at 40 + 50 = 90;
// centred (314): lower 15 + 20 + ((2200 - 1000 x 1.414) x 0.5 - 400) x 0.5 = 31.5, x = 500 + 40 +
// 900 + 160 = 1600, with a frontal damper in use 1752.5;
// under the roof (643): lower 1100 - (15 + 20 + 50) - 400 = 615, x = 500 + 40 + 900 + 160 - 160 -
// 500 = 940.
INSTANTIATE_TEST_SUITE_P(
    Branches, RecirculationPlaceTest,
    ::testing::Values(PlaceCase{"Stacked", Codes::kRecirculationFitted, true, 1800.0, false, 20.0, 0.0},
                      PlaceCase{"BesideAtTheStart", Codes::kRecirculationAtStart, false, 1800.0, false, 540.0, 930.0},
                      PlaceCase{"BesideAtTheEnd", Codes::kRecirculationAtEnd, false, 1800.0, false, 1780.0, 930.0},
                      PlaceCase{"BesideInALongSection", Codes::kRecirculationAtEnd, false, 2310.0, false, 90.0, 930.0},
                      PlaceCase{"CentredOverThePack", Codes::kRecirculationFitted, false, 1800.0, false, 1600.0, 31.5},
                      PlaceCase{"CentredPastAFrontalDamper", Codes::kRecirculationFitted, false, 1800.0, true, 1752.5, 31.5},
                      PlaceCase{"UnderTheRoof", Codes::kBypassRecirculation, false, 1800.0, false, 940.0, 615.0}),
    [](const ::testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.name); });

// The damper at the end of a long split section stands in the piece after the split, which is the
// damper and its allowance 2C long: 400 + 30 = 430 mm. By hand: x = (430 - 400) / 2 = 15, so with
// its first division of one profile its frame runs from 40 + 15 = 55 to 455, the piece's inside
// from 40 to 470; lower 1030 + 20 - 120 = 930.
TEST(PlateDamperPlaceTest, TheDamperAfterTheSplitStandsInTheMiddleOfItsPiece)
{
    PlateDamperDrawing::Values v = Plate();
    v.length = 2870.0;
    v.afterSplit = 430.0;
    const PlateDamperDrawing::Place place = PlateDamperDrawing::LastPiecePlace(v, 400.0);
    EXPECT_DOUBLE_EQ(place.x, 15.0);
    EXPECT_DOUBLE_EQ(place.lower, 930.0);
}

// hand calculation: the exhaust damper's axes at 500 + 40 - 400 - 60 = 80; a frontal exhaust
// damper's top under the partition at 2200 - 20 - 400 - (1030 + 2 x 20) = 710; a frontal outdoor
// damper's top under the roof at 2200 - 20 - 400 = 1780.
TEST(PlateDamperPlaceTest, TheExhaustAndOutdoorDampersStandAtTheSectionsEnds)
{
    const PlateDamperDrawing::Values v = Plate();
    EXPECT_DOUBLE_EQ(PlateDamperDrawing::ExhaustTopAxis(v, 400.0, 60.0), 80.0);
    EXPECT_DOUBLE_EQ(PlateDamperDrawing::FrontalExhaustTop(v, 400.0), 710.0);
    EXPECT_DOUBLE_EQ(PlateDamperDrawing::FrontalOutdoorTop(v, 400.0), 1780.0);
}

} // namespace
