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

// Ethylene glycol solutions by mass against the VA HVAC Design Manual, Table 2-3 (properties of
// glycol solution): specific heat relative to water at 30-40 °F (about 1.5 °C) and 180-190 °F
// (about 85 °C), viscosity in mPa·s at 40 °F (4.4 °C) and 180 °F (82.2 °C); and density against
// ASHRAE Fundamentals ch. 31 (Table 5-16 as reproduced in a hydronic design manual): 30 % by
// volume (32.3 % by mass) at 68 °F 65.33 lb/ft³ = 1046.5 kg/m³, at 200 °F 62.79 lb/ft³ = 1005.8 kg/m³.
struct GlycolCase
{
    const char* name;
    double fraction;
    double t;          // °C
    double cpRatio;    // table; 0 = not given
    double viscosity;  // mPa·s; 0 = not given
};

class EthyleneGlycolTableTest : public ::testing::TestWithParam<GlycolCase> {};

TEST_P(EthyleneGlycolTableTest, HeatCapacityAndViscosityFollowTheTable)
{
    const GlycolCase& c = GetParam();
    const LiquidProperties solution(LiquidProperties::Glycol::Ethylene, c.fraction);
    const LiquidState s = solution.At(c.t);
    if (c.cpRatio > 0.0) {
        EXPECT_NEAR(s.cp / LiquidProperties().At(c.t).cp, c.cpRatio, 0.012);
    }
    if (c.viscosity > 0.0) {
        EXPECT_NEAR(s.viscosity * 1e3, c.viscosity, 0.06 * c.viscosity);
    }
}

INSTANTIATE_TEST_SUITE_P(VaTable, EthyleneGlycolTableTest, ::testing::Values(
    GlycolCase{"Cp15Cold", 0.15, 1.5, 0.95, 0.0}, GlycolCase{"Cp20Cold", 0.20, 1.5, 0.93, 0.0},
    GlycolCase{"Cp30Cold", 0.30, 1.5, 0.88, 0.0}, GlycolCase{"Cp40Cold", 0.40, 1.5, 0.81, 0.0},
    GlycolCase{"Cp15Hot", 0.15, 85.0, 0.98, 0.0}, GlycolCase{"Cp20Hot", 0.20, 85.0, 0.97, 0.0},
    GlycolCase{"Cp30Hot", 0.30, 85.0, 0.94, 0.0}, GlycolCase{"Cp40Hot", 0.40, 85.0, 0.90, 0.0},
    GlycolCase{"Mu20Cold", 0.20, 4.4, 0.0, 2.6}, GlycolCase{"Mu30Cold", 0.30, 4.4, 0.0, 3.2},
    GlycolCase{"Mu40Cold", 0.40, 4.4, 0.0, 4.4}, GlycolCase{"Mu20Hot", 0.20, 82.2, 0.0, 0.52},
    GlycolCase{"Mu30Hot", 0.30, 82.2, 0.0, 0.60}, GlycolCase{"Mu40Hot", 0.40, 82.2, 0.0, 0.70}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EthyleneGlycolDensity, FollowsTheHandbookTable)
{
    const LiquidProperties solution(LiquidProperties::Glycol::Ethylene, 0.323);
    EXPECT_NEAR(solution.At(20.0).density, 1046.5, 0.005 * 1046.5);
    EXPECT_NEAR(solution.At(93.3).density, 1005.8, 0.005 * 1005.8);
}

// Propylene glycol solutions by mass against a chiller maker's published glycol design data
// (Airedale DeltaChill manual, "Propylene Glycol Density", 20 to 40 % with freezing points -7.1
// to -21.1 °C, as in the ASHRAE secondary-coolant tables): density in kg/m³ within 0.2 %. (The
// heat capacity follows Melinder's tables, below.)
struct PropyleneCase
{
    const char* name;
    double fraction;
    double t;        // °C
    double density;  // kg/m³
};

void PrintTo(const PropyleneCase& c, std::ostream* os) { *os << c.name; }

class PropyleneGlycolTableTest : public ::testing::TestWithParam<PropyleneCase> {};

TEST_P(PropyleneGlycolTableTest, DensityFollowsTheTable)
{
    const PropyleneCase& c = GetParam();
    const LiquidState s = LiquidProperties(LiquidProperties::Glycol::Propylene, c.fraction).At(c.t);
    EXPECT_NEAR(s.density, c.density, 0.002 * c.density);
}

INSTANTIATE_TEST_SUITE_P(MakerTable, PropyleneGlycolTableTest, ::testing::Values(
    PropyleneCase{"P20At0", 0.20, 0.0, 1025.8}, PropyleneCase{"P30At0", 0.30, 0.0, 1036.2},
    PropyleneCase{"P40At0", 0.40, 0.0, 1045.1}, PropyleneCase{"P25At10", 0.25, 10.0, 1027.6},
    PropyleneCase{"P35At20", 0.35, 20.0, 1032.3}, PropyleneCase{"P20At30", 0.20, 30.0, 1014.8},
    PropyleneCase{"P40At30", 0.40, 30.0, 1031.0}, PropyleneCase{"P20At45", 0.20, 45.0, 1007.6},
    PropyleneCase{"P30At45", 0.30, 45.0, 1015.6}, PropyleneCase{"P40At45", 0.40, 45.0, 1022.2}),
    [](const auto& info) { return std::string(info.param.name); });

// Propylene glycol's heat capacity against Melinder, Properties of Secondary Working Fluids for
// Indirect Systems (IIR, 2nd ed. 2010), propylene glycol tables, J/(kg·K): tabulated points,
// points between them (linear interpolation worked by hand), and a solution colder than its
// freezing point held at its coldest liquid value.
struct MelinderCase
{
    const char* name;
    double fraction;
    double t;    // °C
    double cp;   // J/(kg·K)
};

void PrintTo(const MelinderCase& c, std::ostream* os) { *os << c.name; }

class PropyleneGlycolHeatCapacityTest : public ::testing::TestWithParam<MelinderCase> {};

TEST_P(PropyleneGlycolHeatCapacityTest, FollowsMelindersTable)
{
    const MelinderCase& c = GetParam();
    EXPECT_NEAR(LiquidProperties(LiquidProperties::Glycol::Propylene, c.fraction).At(c.t).cp, c.cp, 0.5);
}

INSTANTIATE_TEST_SUITE_P(Melinder, PropyleneGlycolHeatCapacityTest, ::testing::Values(
    MelinderCase{"P32AtMinus10", 0.32, -10.0, 3874.20},
    MelinderCase{"P42At20", 0.42, 20.0, 3718.60},
    MelinderCase{"P22At40", 0.22, 40.0, 4016.89},
    MelinderCase{"P52AtMinus30", 0.52, -30.0, 3413.97},
    // 29.5 % at 0 °C: halfway between 27 % (3947.50) and 32 % (3872.05).
    MelinderCase{"P29_5At0", 0.295, 0.0, 3909.775},
    // 42 % at 5 °C: halfway between 0 °C (3686.28) and 10 °C (3701.03).
    MelinderCase{"P42At5", 0.42, 5.0, 3693.655},
    // 32 % freezes at about -14 °C: at -20 °C its value at -10 °C, the coldest tabulated row.
    MelinderCase{"P32BelowItsFreezingPoint", 0.32, -20.0, 3874.20}),
    [](const auto& info) { return std::string(info.param.name); });

// Beyond the table the heat capacity keeps rising with temperature and stays below water's.
TEST(PropyleneGlycolHeatCapacity, RisesTowardsWaterAboveTheTable)
{
    const LiquidProperties solution(LiquidProperties::Glycol::Propylene, 0.40);
    const LiquidProperties water;
    double last = solution.At(45.0).cp;
    for (double t : {60.0, 80.0, 90.0}) {
        const double cp = solution.At(t).cp;
        EXPECT_GE(cp, last) << t;
        EXPECT_LT(cp, water.At(t).cp) << t;
        last = cp;
    }
}
