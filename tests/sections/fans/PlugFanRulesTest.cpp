// The plug fan's casing rules and the chosen fan's outlet sizes: the plug length, the bulkhead
// opening by impeller, the two door panel lengths (the formulas' and the panel divisions'), and
// the outlet tables of the first two makers. Worked values: the rules' own tables and hand
// calculations on them (corner size c = 30 mm, series 1).
#include "sections/fans/FanOutletSizes.h"
#include "sections/fans/PlugFanRules.h"

#include <gtest/gtest.h>

namespace {

struct PlugLengthCase
{
    const char* name;
    int installation;
    double expected;
};

class PlugLengthTest : public ::testing::TestWithParam<PlugLengthCase> {};

TEST_P(PlugLengthTest, IsTheInstallationLengthInCentimetresPlusTwelve)
{
    EXPECT_DOUBLE_EQ(PlugFanRules::PlugLength(GetParam().installation), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(WorkedValues, PlugLengthTest, ::testing::Values(
    PlugLengthCase{"ElevenCentimetresFrom580To589", 585, 690.0},   // 58 + 11 = 69 cm
    PlugLengthCase{"FirstLengthPastTheBand", 590, 710.0},          // 59 + 12 cm
    PlugLengthCase{"TwelveCentimetresAt600", 600, 720.0},          // 60 + 12 cm
    PlugLengthCase{"LastLengthBeforeTheBand", 579, 690.0},         // 57 + 12 cm
    PlugLengthCase{"MillimetresAreCutOff", 455, 570.0}),           // 45 + 12 cm
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlugOpening, FollowsTheImpellerInPairsOfSizes)
{
    EXPECT_DOUBLE_EQ(PlugFanRules::BulkheadOpening(315), 300.0);
    EXPECT_DOUBLE_EQ(PlugFanRules::BulkheadOpening(355), 385.0);
    EXPECT_DOUBLE_EQ(PlugFanRules::BulkheadOpening(400), 385.0);
    EXPECT_DOUBLE_EQ(PlugFanRules::BulkheadOpening(1000), 950.0);
    EXPECT_DOUBLE_EQ(PlugFanRules::BulkheadOpening(1250), 1200.0);
    EXPECT_DOUBLE_EQ(PlugFanRules::BulkheadOpening(280), 0.0);   // no opening for a size off the table
}

struct DoorPanelCase
{
    const char* name;
    PlugFanRules::Place place;
    double door;       // LENPORTA
    double division;   // the panel divisions' length
};

class DoorPanelTest : public ::testing::TestWithParam<DoorPanelCase> {};

TEST_P(DoorPanelTest, MatchesTheHandCalculation)
{
    EXPECT_DOUBLE_EQ(PlugFanRules::DoorPanelLength(GetParam().place), GetParam().door);
    EXPECT_DOUBLE_EQ(PlugFanRules::DivisionPanelLength(GetParam().place), GetParam().division);
}

PlugFanRules::Place Plug(double length, double plugLength, bool upper, bool starts, bool ends, bool offset = true)
{
    return {length, 30.0, plugLength, true, upper, starts, ends, offset};
}

INSTANTIATE_TEST_SUITE_P(Places, DoorPanelTest, ::testing::Values(
    // Housed fan, 1200 mm: 610 - 30 = 580 mm, 590 left beside it.
    DoorPanelCase{"HousedFan", {1200.0, 30.0, 0.0, false, false, true, true, true}, 580.0, 580.0},
    // Housed fan, 700 mm: 700 - 580 - 30 = 90 < 150, the whole section.
    DoorPanelCase{"ShortHousedFanTakesTheWholeLength", {700.0, 30.0, 0.0, false, false, true, true, true}, 700.0, 700.0},
    // Lp 720 - 30 = 690 < 730: the door starts from Lp, the divisions from c + Lp = 750.
    DoorPanelCase{"ShortPlugAtAModuleEnd", Plug(1020.0, 720.0, false, true, true), 720.0, 750.0},
    // Not at the module end on the lower deck: both take the corner once more.
    DoorPanelCase{"ShortPlugInsideItsModule", Plug(1020.0, 720.0, false, true, false), 750.0, 780.0},
    // On the upper deck the door looks at the module start, the divisions at its end.
    DoorPanelCase{"UpperDeckPlugNotStartingItsModule", Plug(1020.0, 720.0, true, false, true), 750.0, 750.0},
    // Lp 900 - 30 = 870: the standard 580 mm panel stays.
    DoorPanelCase{"LongPlugKeepsTheStandardPanel", Plug(1300.0, 900.0, false, true, true), 580.0, 580.0},
    // No outlet offset: the divisions' panel is the section less its corner.
    DoorPanelCase{"PlugWithoutOutletOffset", Plug(1020.0, 720.0, false, true, true, false), 720.0, 990.0},
    // An EC plug fan shortened by half its impeller beside a plenum: 570 mm for Lp 580. The
    // divisions' c + Lp = 610 would reach 40 mm before the fan's start: 570 - 30 = 540, as
    // without an outlet offset; the door formula keeps Lp.
    DoorPanelCase{"ShortenedBesideAPlenumAtAModuleEnd", Plug(570.0, 580.0, false, true, true), 580.0, 540.0},
    // Inside its module: 30 + 580 + 30 = 640 beside the room of 570 - 30 = 540 before its end
    // ring: 540 less the profile at its start, 510.
    DoorPanelCase{"ShortenedBesideAPlenumInsideItsModule", Plug(570.0, 580.0, false, true, false), 610.0, 510.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FanOutletSizes, TheMakersTablesGiveTheOutletByImpeller)
{
    const auto gebhardt = FanOutletSizes::GebhardtHousing(198);   // a small housing: 232 x 208 mm
    ASSERT_TRUE(gebhardt.has_value());
    EXPECT_EQ(gebhardt->width, 232);
    EXPECT_EQ(gebhardt->height, 208);
    const auto plug = FanOutletSizes::ZiehlAbeggPlug(1120);
    ASSERT_TRUE(plug.has_value());
    EXPECT_EQ(plug->width, 1170);
    EXPECT_EQ(plug->height, 1170);
    EXPECT_FALSE(FanOutletSizes::GebhardtHousing(1120).has_value());
}

TEST(FanOutletSizes, AFanOffTheTablesKeepsWhatItCarries)
{
    FanCandidate fan;
    fan.maker = FanMaker::ZiehlAbegg;
    fan.diameter = 1300;
    fan.outletWidth = 11;
    fan.outletHeight = 12;
    FanOutletSizes::Complete(fan);
    EXPECT_EQ(fan.outletWidth, 11);
    EXPECT_EQ(fan.outletHeight, 12);
    fan.maker = FanMaker::Gebhardt;
    fan.beltDriven = true;
    fan.diameter = 500;
    FanOutletSizes::Complete(fan);
    EXPECT_EQ(fan.outletWidth, 638);
    EXPECT_EQ(fan.outletHeight, 638);
}

} // namespace
