// The Ecodesign figures of the unit's sections against the worked values of Regulation (EU)
// No 1253/2014, Annex III (2016 tier): the SFPint limit of bidirectional units from the
// heat-recovery efficiency, the nominal flow and the filter corrections; the minimum fan
// efficiency; the SFP categories of EN 13779 (hand calculations).
#include "pricing/UnitEcodesign.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

struct LimitCase
{
    const char* name;
    bool bidirectional;
    bool runAround;
    double efficiency;   // %
    double qnom;         // m³/s
    double correction;   // W/(m³/s)
    double expected;     // W/(m³/s)
};

class Limit2016 : public ::testing::TestWithParam<LimitCase>
{
};

TEST_P(Limit2016, FollowsTheRegulation)
{
    const LimitCase& c = GetParam();
    EXPECT_NEAR(UnitEcodesign::Limit2016(c.bidirectional, c.runAround, c.efficiency, c.qnom, c.correction), c.expected,
                1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Annex3, Limit2016,
    ::testing::Values(
        // E = (0.73 - 0.67) x 3000 = 180; 1200 + 180 - 300 x 1 / 2 = 1230.
        LimitCase{"PlateSmallFlow", true, false, 73.0, 1.0, 0.0, 1230.0},
        // From 2 m³/s: 900 + 180 = 1080.
        LimitCase{"PlateFromTwoCubicMetres", true, false, 73.0, 2.0, 0.0, 1080.0},
        // Run-around: E = (0.68 - 0.63) x 3000 = 150; 1700 + 150 - 150 = 1700; 1400 + 150 = 1550.
        LimitCase{"RunAroundSmallFlow", true, true, 68.0, 1.0, 0.0, 1700.0},
        LimitCase{"RunAroundLargeFlow", true, true, 68.0, 3.0, 0.0, 1550.0},
        // No fine and no medium filter: 200 + 160 = 360; 900 + 0 - 360 = 540.
        LimitCase{"WithoutReferenceFilters", true, false, 67.0, 4.0, 360.0, 540.0},
        LimitCase{"Unidirectional", false, false, 0.0, 1.0, 360.0, 250.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MinimumFanEfficiency, LogarithmicUpToThirtyKilowatts)
{
    EXPECT_NEAR(UnitEcodesign::MinimumFanEfficiency(1.0), 42.0, 1e-9);
    EXPECT_NEAR(UnitEcodesign::MinimumFanEfficiency(30.0), 6.2 * std::log(30.0) + 42.0, 1e-9);   // 63.09
    EXPECT_NEAR(UnitEcodesign::MinimumFanEfficiency(30.01), 63.1, 1e-9);
}

struct CategoryCase
{
    double sfp;
    int category;
};

class SfpCategory : public ::testing::TestWithParam<CategoryCase>
{
};

TEST_P(SfpCategory, ByTheBoundsOfEn13779)
{
    EXPECT_EQ(UnitEcodesign::SfpCategory(GetParam().sfp), GetParam().category);
}

INSTANTIATE_TEST_SUITE_P(Bounds, SfpCategory,
                         ::testing::Values(CategoryCase{499.0, 1}, CategoryCase{500.0, 2}, CategoryCase{749.99, 2},
                                           CategoryCase{750.0, 3}, CategoryCase{1999.0, 4}, CategoryCase{2999.0, 5},
                                           CategoryCase{4499.0, 6}, CategoryCase{4500.0, 7}));

} // namespace
