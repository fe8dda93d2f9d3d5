// Input powers and ErP checks of fan sections against hand calculations from the formulas of
// Commission Regulation (EU) No 327/2011 (Annex II, 3(b) default motor efficiency, 3(c) default
// drive efficiency, 3(d) part-load compensation; Annex I target efficiencies).
#include "sections/fans/FanPowers.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

FanCandidate Belt(double shaft)
{
    FanCandidate f;
    f.beltDriven = true;
    f.series = QStringLiteral("RDH 00");
    f.flow = 8000.0;
    f.staticPressure = 500.0;
    f.shaftPower = shaft;
    return f;
}

} // namespace

TEST(FanPowersTest, BeltDrivenFanOfTwoKilowattsGetsTheRegulationDefaults)
{
    const FanPowers p = FanPowers::Compute(Belt(2.0), false, 1);
    // Annex II 3(c), 1 kW < P < 5 kW: 0.0175 × 2 + 0.8725 = 0.9075.
    EXPECT_NEAR(p.driveEfficiency, 0.9075, 1e-9);
    // Motor shaft power M = 2 / 0.9075 = 2.20386 kW.
    EXPECT_NEAR(p.motorShaftPower, 2.20386, 1e-5);
    // Annex II 3(b), x = lg 2.20386 = 0.343186: 0.000278 x³ − 0.019247 x² + 0.104395 x + 0.809761 = 0.84333.
    EXPECT_NEAR(p.motorEfficiency, 0.84333, 1e-5);
    // Input 2.20386 / 0.84333 = 2.61328 kW.
    EXPECT_NEAR(p.inputPower, 2.61328, 1e-4);
}

struct ErpCase
{
    const char* name;
    bool belt;
    bool inverter;
    double shaft;            // kW
    double motorEfficiency;  // % (plug fans)
    double overall;          // %, hand calculation
    int tier;
};

void PrintTo(const ErpCase& c, std::ostream* os) { *os << (c.name ? c.name : "null") << " " << c.belt << " " << c.inverter << " " << c.shaft; }

class FanErpTest : public ::testing::TestWithParam<ErpCase> {};

TEST_P(FanErpTest, OverallEfficiencyAndTierFollowTheRegulation)
{
    const ErpCase& c = GetParam();
    FanCandidate f = Belt(c.shaft);
    f.beltDriven = c.belt;
    f.motorEfficiency = c.motorEfficiency;
    f.flow = 5000.0;
    f.staticPressure = 600.0;
    const FanPowers p = FanPowers::Compute(f, c.inverter, 1);
    EXPECT_NEAR(p.overallEfficiency, c.overall, 0.01);
    EXPECT_EQ(p.erpTier, c.tier);
}

// Air power 5000 / 3600 × 600 = 833.33 W in every case.
INSTANTIATE_TEST_SUITE_P(
    HandCalculations, FanErpTest,
    ::testing::Values(
        // Plug fan, 1.5 kW shaft, motor 85 %: input 1.76471 kW; Cc = −0.03 ln 1.76471 + 1.088 = 1.07096;
        // 0.83333 / 1.76471 × 1.07096 = 50.57 %; targets (backward-curved, no housing)
        // 4.56 ln 1.76471 − 10.5 + 62 = 54.09 (2015), + 58 = 50.09 (2013): the 2013 tier.
        ErpCase{"PlugFanMeets2013", false, false, 1.5, 85.0, 50.57, 2013},
        // Plug fan, 1.2 kW shaft, motor 90 %: input 1.33333 kW; Cc = 1.07937; 67.46 %; target 2015
        // 4.56 ln 1.33333 + 51.5 = 52.81: the 2015 tier.
        ErpCase{"PlugFanMeets2015", false, false, 1.2, 90.0, 67.46, 2015},
        // Belt fan, 1.5 kW shaft: drive 0.0175 × 1.5 + 0.8725 = 0.89875, M = 1.66898, x = 0.22245,
        // motor 0.83203, input 2.00591 kW; no speed control, Cc 1: 41.54 %; targets (backward-curved
        // housed) 4.56 ln 2.00591 − 10.5 + 61 = 53.67 and + 58 = 50.67: neither.
        ErpCase{"BeltFanWithoutInverterMeetsNeither", true, false, 1.5, 0.0, 41.54, 0},
        // The same fan with an inverter: Cc = −0.03 ln 2.00591 + 1.088 = 1.06712: 44.33 %, still neither.
        ErpCase{"BeltFanWithInverterGetsTheCompensation", true, true, 1.5, 0.0, 44.33, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FanPowersTest, AFanWithoutShaftPowerOrMotorEfficiencyHasNoPowers)
{
    FanCandidate plug = Belt(1.0);
    plug.beltDriven = false;
    EXPECT_EQ(FanPowers::Compute(plug, false, 1).inputPower, 0.0);
    EXPECT_EQ(FanPowers::Compute(Belt(0.0), false, 1).inputPower, 0.0);
}

TEST(FanPowersTest, RunningFansOfAWallAddUp)
{
    const FanPowers one = FanPowers::Compute(Belt(2.0), false, 1);
    const FanPowers three = FanPowers::Compute(Belt(2.0), false, 3);
    EXPECT_NEAR(three.totalInputPower, 3.0 * one.inputPower, 1e-9);
}

TEST(FanPowersTest, TheSizeClassAllowanceRaisesEveryInputPower)
{
    FanCandidate f = Belt(2.0);
    f.beltDriven = false;
    f.motorEfficiency = 80.0;
    f.inputAllowance = 1.11;
    const FanPowers p = FanPowers::Compute(f, false, 4);
    // 2.0 kW over 80 % is 2.5 kW, times 1.11: 2.775 kW a fan, 11.1 kW for four; 8000 m³/h at
    // 500 Pa is 1.1111 kW of air: 40.04 % of the raised input.
    EXPECT_NEAR(p.inputPower, 2.775, 1e-9);
    EXPECT_NEAR(p.totalInputPower, 11.1, 1e-9);
    EXPECT_NEAR(p.ownEfficiency, 8000.0 / 3600.0 * 0.5 / 2.775 * 100.0, 1e-9);
}
