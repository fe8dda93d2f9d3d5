// Moist-air properties of a design air state, through the program's gas model.
#include "offer/DesignAirState.h"
#include "platform/CGas.h"

#include <gtest/gtest.h>

namespace {

struct AirCase
{
    DesignAirState state;
    double humidityRatio;   // g/kg
    double enthalpy;        // J/kg dry air
};

class DesignAirStateTest : public ::testing::TestWithParam<AirCase>
{
};

} // namespace

TEST_P(DesignAirStateTest, MatchesHandCalculations)
{
    const AirCase& c = GetParam();
    const CGas gas;
    EXPECT_NEAR(c.state.HumidityRatio(gas, 1.01325), c.humidityRatio, 0.1);
    EXPECT_NEAR(c.state.Enthalpy(gas, 1.01325), c.enthalpy, 500.0);
}

// Hand calculation at 101.325 kPa with the saturation pressures of the ASHRAE Handbook
// Fundamentals (2017), ch. 1, table 3: W = 0.622 pv / (p - pv), h = 1.006 t + W (2501 + 1.86 t).
// 20 °C: pws 2.3392 kPa, 50 %: pv 1.1696 kPa, W 7.26 g/kg, h 38.5 kJ/kg.
// 32 °C: pws 4.7574 kPa, 50 %: pv 2.3787 kPa, W 14.95 g/kg, h 70.5 kJ/kg.
// -5 °C: pws 0.4215 kPa (over supercooled water, as the program's saturation formula gives it),
// 80 %: pv 0.3372 kPa, W 2.08 g/kg, h 0.15 kJ/kg.
INSTANTIATE_TEST_SUITE_P(States, DesignAirStateTest,
                         ::testing::Values(AirCase{{20.0, 50.0, 0.0}, 7.26, 38500.0},
                                           AirCase{{32.0, 50.0, 5000.0}, 14.95, 70500.0},
                                           AirCase{{-5.0, 80.0, 5000.0}, 2.08, 150.0}));
