// Steam, refrigerant and liquid properties against published values.
#include "CoilTestSupport.h"

#include "makers/coil/LiquidProperties.h"
#include "makers/coil/SteamProperties.h"

#include <gtest/gtest.h>

#include <tuple>

#include <cstdlib>
#include <string>
#include <ostream>

namespace {
// IAPWS-IF97 (Revised Release 2007), verification tables 35 and 36 of the region-4 equations.
TEST(SteamPropertiesTest, ReproducesTheIf97VerificationValues)
{
    EXPECT_NEAR(*SteamProperties::SaturationPressure(300.0 - 273.15), 0.353658941e-2 * 10.0, 1e-9);
    EXPECT_NEAR(*SteamProperties::SaturationPressure(500.0 - 273.15), 0.263889776e1 * 10.0, 1e-6);
    EXPECT_NEAR(*SteamProperties::SaturationPressure(600.0 - 273.15), 0.123443146e2 * 10.0, 1e-5);
    EXPECT_NEAR(*SteamProperties::SaturationTemperature(1.0) + 273.15, 372.755919, 1e-5);
    EXPECT_NEAR(*SteamProperties::SaturationTemperature(10.0) + 273.15, 453.035632, 1e-5);
    EXPECT_NEAR(*SteamProperties::SaturationTemperature(100.0) + 273.15, 584.149488, 1e-5);
}

// The coil views' steam limits: 46.92 bar at 260 °C and 85.88 bar at 300 °C.
TEST(SteamPropertiesTest, GivesTheSteamLimitsOfTheCoilViews)
{
    EXPECT_NEAR(*SteamProperties::SaturationPressure(260.0), 46.92, 0.005);
    EXPECT_NEAR(*SteamProperties::SaturationPressure(300.0), 85.88, 0.005);
    EXPECT_FALSE(SteamProperties::SaturationPressure(380.0));       // beyond the critical point
    EXPECT_NEAR(SteamProperties::LatentHeat(120.0), 2202.1, 2.0);   // IAPWS-95 steam table
}

struct RefrigerantCase {
    int code;
    double t;          // °C, between the table's rows
    double pressure;   // bar, published saturation pressure
};

void PrintTo(const RefrigerantCase& c, std::ostream* os) { *os << c.code << " " << c.t << " " << c.pressure; }

class RefrigerantTest : public ::testing::TestWithParam<RefrigerantCase> {};

// NIST REFPROP saturation values as printed in the ASHRAE Handbook Fundamentals (ch. 30):
// R134a 25 °C 6.654 bar, 35 °C 8.870 bar; R404A (bubble) -35 °C 1.653 bar, 5 °C 7.027 bar,
// 15 °C 9.436 bar. Interpolated between the 10 K rows of the table within 2 %.
TEST_P(RefrigerantTest, InterpolatesThePublishedSaturationPressure)
{
    const auto& c = GetParam();
    const RefrigerantProperties* r = TestCatalogue().Refrigerant(c.code);
    ASSERT_NE(r, nullptr);
    EXPECT_NEAR(*r->SaturationPressure(c.t), c.pressure, c.pressure * 0.02);
    EXPECT_NEAR(*r->SaturationTemperature(c.pressure), c.t, 0.6);
}

INSTANTIATE_TEST_SUITE_P(Ashrae, RefrigerantTest, ::testing::Values(
    RefrigerantCase{4, 25.0, 6.654}, RefrigerantCase{4, 35.0, 8.870}, RefrigerantCase{13, -35.0, 1.653},
    RefrigerantCase{13, 5.0, 7.027}, RefrigerantCase{13, 15.0, 9.436}),
    [](const ::testing::TestParamInfo<RefrigerantCase>& info) {
        const int t = static_cast<int>(info.param.t);
        return "code" + std::to_string(info.param.code) + (t < 0 ? "_minus" : "_at") + std::to_string(std::abs(t)) + "C";
    });

TEST(RefrigerantTest, OutsideTheTableGivesNoValue)
{
    const RefrigerantProperties* r = TestCatalogue().Refrigerant(16);
    ASSERT_NE(r, nullptr);
    EXPECT_FALSE(r->SaturationPressure(75.0));
    EXPECT_FALSE(r->LiquidEnthalpy(-45.0));
    EXPECT_EQ(TestCatalogue().Refrigerant(99), nullptr);
}

// DuPont Suva 410A saturation table (T-410A SI, IIR reference, liquid / vapour kJ/kg): -35 °C
// 148.2 / 409.4, -30 °C 155.3 / 411.6, -25 °C 162.5 / 413.7. The vapour enthalpy of R410A rises
// ever more slowly up to its maximum near 30 °C and then falls towards the critical point, while
// the liquid enthalpy rises ever faster: the slopes of the table's 10 K steps change one way
// throughout, with no kink at 0 °C, and the latent heat falls.
TEST(RefrigerantTest, R410aFollowsThePublishedTableSmoothlyThroughZero)
{
    const RefrigerantProperties* r = TestCatalogue().Refrigerant(16);
    ASSERT_NE(r, nullptr);
    for (const auto& [t, liquid, vapour] : {std::tuple{-35.0, 148.2, 409.4}, std::tuple{-30.0, 155.3, 411.6},
                                             std::tuple{-25.0, 162.5, 413.7}}) {
        EXPECT_NEAR(*r->LiquidEnthalpy(t), liquid, 0.3) << t;
        EXPECT_NEAR(*r->VapourEnthalpy(t), vapour, 0.3) << t;
    }
    double previousSlope = 1.0e9;
    double previousLiquidSlope = 0.0;
    double previousLatent = 1.0e9;
    for (double t = -40.0; t < 60.0; t += 10.0) {
        const double slope = (*r->VapourEnthalpy(t + 10.0) - *r->VapourEnthalpy(t)) / 10.0;
        EXPECT_LT(slope, previousSlope) << t;
        previousSlope = slope;
        const double liquidSlope = (*r->LiquidEnthalpy(t + 10.0) - *r->LiquidEnthalpy(t)) / 10.0;
        EXPECT_GT(liquidSlope, previousLiquidSlope) << t;
        previousLiquidSlope = liquidSlope;
        const double latent = *r->VapourEnthalpy(t) - *r->LiquidEnthalpy(t);
        EXPECT_LT(latent, previousLatent) << t;
        previousLatent = latent;
    }
}

// Incropera, Table A.6 (saturated water) at 300 K and 350 K; ASHRAE Fundamentals ch. 31:
// 30 % ethylene glycol freezes at about -14 °C, 40 % propylene glycol at about -21 °C, and
// glycol solutions are denser, more viscous and of lower heat capacity than water.
TEST(LiquidPropertiesTest, WaterAndGlycolFollowTheHandbooks)
{
    const LiquidProperties water;
    EXPECT_NEAR(water.At(26.85).density, 996.5, 1.5);
    EXPECT_NEAR(water.At(26.85).cp, 4179.0, 8.0);
    EXPECT_NEAR(water.At(76.85).viscosity, 365e-6, 15e-6);
    EXPECT_NEAR(water.At(76.85).conductivity, 0.668, 0.005);

    const LiquidProperties ethylene(LiquidProperties::Glycol::Ethylene, 0.30);
    const LiquidProperties propylene(LiquidProperties::Glycol::Propylene, 0.40);
    EXPECT_NEAR(ethylene.FreezingPoint(), -14.0, 1.0);
    EXPECT_NEAR(propylene.FreezingPoint(), -21.1, 1.0);
    for (double t : {0.0, 20.0, 60.0}) {
        EXPECT_GT(ethylene.At(t).density, water.At(t).density);
        EXPECT_GT(ethylene.At(t).viscosity, 1.5 * water.At(t).viscosity);
        EXPECT_LT(ethylene.At(t).cp, water.At(t).cp);
    }
    // 30 % by volume of ethylene glycol (1113 kg/m³) is about 32 % by mass.
    EXPECT_NEAR(LiquidProperties::MassFractionFromVolume(LiquidProperties::Glycol::Ethylene, 30.0), 0.323, 0.003);
}
} // namespace
