// The adiabatic outlet state against hand-worked psychrometric states (ASHRAE Handbook—
// Fundamentals (2017), ch. 1, saturation pressures of Table 3 and the ideal-gas relations
// x = 0.622 pv / (p − pv), h = 1.006 t + x (2501 + 1.86 t) kJ/kg), and its bounds: the outlet
// stays on the inlet enthalpy and never above saturation.
#include "makers/humidifiers/AdiabaticOutlet.h"
#include "platform/CGas.h"

#include <gtest/gtest.h>

namespace {

AdiabaticInput Inlet(double t, double rh, double efficiency)
{
    AdiabaticInput in;
    in.tempin = t;
    in.umrel = rh;
    in.saturationEfficiency = efficiency;
    return in;
}

} // namespace

TEST(AdiabaticOutletTest, PackAtEightyFivePercentOnTheWetBulbLine)
{
    // Hand calculation at 101.3 kPa: 30 °C / 20 %: pv = 0.2 x 4.2469 = 0.849 kPa, x = 5.26 g/kg,
    // h = 43.63 kJ/kg; saturation on that enthalpy at 15.57 °C (x_s = 11.05 g/kg). With 0.85:
    // x = 5.26 + 0.85 x 5.79 = 10.18 g/kg and t = (43.63 − 10.18e-3 x 2501) / (1.006 + 1.86 x 10.18e-3)
    // = 17.73 °C. The temperature efficiency (30 − 17.73) / (30 − 15.57) = 0.85, the 200 mm pack's
    // (published 200 mm cellulose pack data give 85 to 90 % at 2 to 3 m/s).
    const CGas gas;
    const AdiabaticOutlet out = AdiabaticOutletCalc::Calc(Inlet(30.0, 20.0, 0.85), gas);
    ASSERT_TRUE(out.ok);
    ASSERT_TRUE(out.temp && out.rh);
    EXPECT_NEAR(*out.temp, 17.73, 0.2);
    const double hIn = gas.GetEnthalpy(30.0, 20.0, AdiabaticOutletCalc::kPressure);
    const double xOut = gas.GetHumidityRatio(*out.temp, *out.rh, AdiabaticOutletCalc::kPressure);
    EXPECT_NEAR(gas.GetEnthalpyFromX(*out.temp, xOut / 1000.0, AdiabaticOutletCalc::kPressure), hIn, 60.0);
    EXPECT_NEAR(xOut, 10.18, 0.05);
}

TEST(AdiabaticOutletTest, FixedRiseKeepsTheMassBalance)
{
    // 20 °C / 30 % raised by 3.0 g/kg less 10 %: the humidity ratio rises by 2.7 g/kg (within 0.5 %).
    const CGas gas;
    AdiabaticInput in = Inlet(20.0, 30.0, 0.0);
    in.fixedIncrease = true;
    in.deltax = 3.0;
    in.fattsic = 10.0;
    const AdiabaticOutlet out = AdiabaticOutletCalc::Calc(in, gas);
    ASSERT_TRUE(out.ok);
    const double xIn = gas.GetHumidityRatio(20.0, 30.0, AdiabaticOutletCalc::kPressure);
    const double xOut = gas.GetHumidityRatio(*out.temp, *out.rh, AdiabaticOutletCalc::kPressure);
    EXPECT_NEAR(xOut - xIn, 2.7, 2.7 * 0.005);
    EXPECT_LT(*out.temp, 20.0);
}

struct BoundCase
{
    const char* name;
    double t;
    double rh;
    double deltax;
    bool fixed;
    bool ok;
    bool zeroed;   // the outlet becomes 0 / 0
    bool kept;     // the outlet is left as it was
};

class AdiabaticBoundsTest : public ::testing::TestWithParam<BoundCase> {};

TEST_P(AdiabaticBoundsTest, RefusesWhatCannotBeHumidified)
{
    const BoundCase& c = GetParam();
    const CGas gas;
    AdiabaticInput in = Inlet(c.t, c.rh, 0.9);
    in.deltax = c.deltax;
    in.fixedIncrease = c.fixed;
    const AdiabaticOutlet out = AdiabaticOutletCalc::Calc(in, gas);
    EXPECT_EQ(out.ok, c.ok);
    EXPECT_EQ(!out.temp.has_value(), c.kept);
    if (c.zeroed) {
        EXPECT_DOUBLE_EQ(out.temp.value_or(-1.0), 0.0);
        EXPECT_DOUBLE_EQ(out.rh.value_or(-1.0), 0.0);
    }
    if (out.rh) {
        EXPECT_LE(*out.rh, 100.0);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, AdiabaticBoundsTest, ::testing::Values(
    BoundCase{"NoInletNothingToDo", 0.0, 0.0, 5.0, true, true, true, false},
    BoundCase{"AboveTheUpperLimit", 71.0, 10.0, 5.0, true, false, true, false},
    BoundCase{"SaturationSearchBelowMinusTen", -10.0, 50.0, 5.0, false, false, false, true},
    BoundCase{"RiseBeyondSaturationIsRefused", 15.0, 90.0, 8.0, true, false, false, true},
    BoundCase{"NinetyPercentOfSaturation", 25.0, 30.0, 0.0, false, true, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AdiabaticOutletTest, EvaluationsAreBounded)
{
    const CGas gas;
    const AdiabaticOutlet out = AdiabaticOutletCalc::Calc(Inlet(35.0, 15.0, 0.9), gas);
    ASSERT_TRUE(out.ok);
    // Two bisections over 45 K down to 0.0001 K and 0.001 K: at most 19 + 16 halvings.
    EXPECT_LE(out.evaluations, 40);
}
