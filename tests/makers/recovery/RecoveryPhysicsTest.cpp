// The physics of the exchanger engines against values worked out outside the code.
#include "makers/recovery/LaminarChannel.h"
#include "makers/recovery/PlatePack.h"
#include "makers/recovery/RecoveryAir.h"
#include "makers/recovery/RecoveryDemoData.h"
#include "makers/recovery/WheelMatrix.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

constexpr double kSeaLevelBar = 1.01325;

// Energy of a stream's change, W: ṁ · Δh.
double StreamPower(double flow, const RecoveryAirState& in, const RecoveryAirState& out)
{
    return RecoveryAir::MassFlow(flow) * (out.h - in.h);
}

// Enthalpy the condensate takes away, W: liquid water of cp 4.186 kJ/(kg·K) (Incropera, Table
// A.6) at the temperature it leaves with, `condensate` in kg/h.
double CondensatePower(double condensate, double temp) { return condensate / 3600.0 * 4186.0 * temp; }

} // namespace

TEST(RecoveryAirTest, StandardDensityFactorAtSeaLevel)
{
    // Hand calculation: 101325 / (287 × 293.15) / 1.20432 = 1.0000067.
    EXPECT_NEAR(RecoveryAir::StandardDensityFactor(101325.0), 1.0000067, 1e-7);
}

TEST(LaminarChannelTest, ParallelPlatesGiveHagenPoiseuille)
{
    // Hagen–Poiseuille between parallel plates of gap b: Δp = 12 μ u L / b² (White, Fluid
    // Mechanics, §6.6); μ 1.81e-5 Pa·s, u 2 m/s, L 0.6 m, b 3.35 mm → 23.22 Pa.
    const double b = 3.35e-3;
    const double dp = LaminarChannel::PressureDrop(LaminarChannel::kParallelPlatesFanningFRe, 1.81e-5, 2.0, 0.6, 2.0 * b, 1.2, 0.0);
    EXPECT_NEAR(dp, 23.22, 0.01);
    // Entry and exit add one velocity head: 1.2 × 2² / 2 = 2.4 Pa.
    EXPECT_NEAR(LaminarChannel::PressureDrop(LaminarChannel::kParallelPlatesFanningFRe, 1.81e-5, 2.0, 0.6, 2.0 * b, 1.2) - dp, 2.4, 1e-9);
}

TEST(PlatePackTest, DryEffectivenessIsTheCrossFlowValueOfTheHandWorkedPack)
{
    // Hand calculation: side 600 mm, length 600 mm, pitch 3.5 mm, plates 0.15 mm → 85 gaps per
    // stream, gap 3.35 mm, Dh 6.7 mm, exchange area 169 × 0.36 = 60.84 m²; k 0.02455 / 0.02613
    // W/(m·K) at 5 / 25 °C (the program's conductivity formula), Nu 7.54 → UA 866.6 W/K;
    // 2000 m³/h each way (0.6691 kg/s) → NTU 1.287, Cr 0.9999; the exact cross-flow series
    // (Mason, evaluated independently) gives ε = 0.5294.
    const RecoveryAir air(kSeaLevelBar);
    const PlatePack pack({600.0, 600.0, 3.5, 0.15}, air);
    const PlatePackRating r = pack.Rate({2000.0, 5.0, 0.0}, {2000.0, 25.0, 0.0}, false);
    EXPECT_NEAR(r.effectiveness, 0.5294, 0.0005);
    EXPECT_NEAR(r.temperatureRatio, 0.5294, 0.003);
    EXPECT_FALSE(r.condenses);
}

TEST(PlatePackTest, ACounterflowPackOfTheSamePlatesHasTheCounterflowEffectiveness)
{
    // The hand-worked pack above with its streams led against each other: the same UA 866.6 W/K
    // and NTU 1.287 at Cr 0.9999, so ε = NTU / (1 + NTU) = 1.287 / 2.287 = 0.5627 (Incropera,
    // Table 11.3, counterflow at Cr → 1), above the cross-flow 0.5294; the same channels give the
    // same pressure drops, but for the 0.7 K their mean temperatures move (within 1 %).
    const RecoveryAir air(kSeaLevelBar);
    const PlatePack cross({600.0, 600.0, 3.5, 0.15}, air);
    const PlatePack counter({600.0, 600.0, 3.5, 0.15, true}, air);
    const PlatePackRating r = counter.Rate({2000.0, 5.0, 0.0}, {2000.0, 25.0, 0.0}, false);
    EXPECT_NEAR(r.effectiveness, 0.5627, 0.0005);
    EXPECT_NEAR(r.temperatureRatio, 0.5627, 0.003);
    const PlatePackRating c = cross.Rate({2000.0, 5.0, 0.0}, {2000.0, 25.0, 0.0}, false);
    EXPECT_NEAR(r.outdoorDrop, c.outdoorDrop, 0.01 * c.outdoorDrop);
    EXPECT_NEAR(r.exhaustDrop, c.exhaustDrop, 0.01 * c.exhaustDrop);
}

struct PlateBalanceCase
{
    const char* name;
    PlateStream outdoor;
    PlateStream exhaust;
    bool wet;
};

class PlateBalanceTest : public ::testing::TestWithParam<PlateBalanceCase> {};

TEST_P(PlateBalanceTest, HeatGivenEqualsHeatTaken)
{
    const PlateBalanceCase& c = GetParam();
    const RecoveryAir air(kSeaLevelBar);
    const PlatePack pack({900.0, 1200.0, 3.5, 0.15}, air);
    const PlatePackRating r = pack.Rate(c.outdoor, c.exhaust, c.wet);
    const RecoveryAirState oIn = air.FromHumidity(c.outdoor.temp, c.outdoor.humidity);
    const RecoveryAirState eIn = air.FromHumidity(c.exhaust.temp, c.exhaust.humidity);
    // Energy: what one stream gains the other gives, less what its condensate carries away.
    const bool summer = c.outdoor.temp > c.exhaust.temp;
    const double warmOutlet = summer ? r.outdoorOut.temp : r.exhaustOut.temp;
    const double gained = StreamPower(c.outdoor.flow, oIn, r.outdoorOut);
    const double balance = gained + StreamPower(c.exhaust.flow, eIn, r.exhaustOut) + CondensatePower(r.condensate, warmOutlet);
    EXPECT_NEAR(balance, 0.0, 0.002 * std::abs(r.power));
    EXPECT_NEAR(gained, r.power, 0.005 * std::abs(r.power) + (summer ? CondensatePower(r.condensate, warmOutlet) : 0.0));
    // Water: the plates pass none; the warm stream loses what condenses, the cold one keeps its own.
    const RecoveryAirState& coldIn = summer ? eIn : oIn;
    const RecoveryAirState& coldOut = summer ? r.exhaustOut : r.outdoorOut;
    EXPECT_NEAR(coldOut.x, coldIn.x, 1e-9);
    const double warmFlow = summer ? c.outdoor.flow : c.exhaust.flow;
    const double warmLost = RecoveryAir::MassFlow(warmFlow) * ((summer ? oIn.x - r.outdoorOut.x : eIn.x - r.exhaustOut.x)) / 1000.0 * 3600.0;
    EXPECT_NEAR(warmLost, r.condensate, 1e-9 + 1e-6 * r.condensate);
}

INSTANTIATE_TEST_SUITE_P(Streams, PlateBalanceTest, ::testing::Values(
    PlateBalanceCase{"DryBalanced", {4000.0, 5.0, 0.0}, {4000.0, 25.0, 0.0}, false},
    PlateBalanceCase{"WinterUnbalanced", {4000.0, -5.0, 80.0}, {3000.0, 20.0, 50.0}, false},
    PlateBalanceCase{"WinterWetExhaust", {4000.0, -10.0, 80.0}, {4000.0, 22.0, 60.0}, true},
    PlateBalanceCase{"SummerHumidOutdoor", {4000.0, 35.0, 70.0}, {4000.0, 24.0, 50.0}, true},
    PlateBalanceCase{"SummerDryOutdoor", {4000.0, 32.0, 30.0}, {3000.0, 26.0, 50.0}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Humid summer air cooled below its dew point on the plates condenses on the outdoor side: at
// 35 °C and 70 % the humidity ratio is 25.16 g/kg and the dew point 28.7 °C (ASHRAE Handbook —
// Fundamentals 2017, ch. 1, Table 3: p_ws(35 °C) = 5.6291 kPa, p_w = 3.9404 kPa,
// W = 0.621945 · 3.9404 / (101.325 − 3.9404) = 0.02516; p_ws(28 °C) = 3.7831 and p_ws(29 °C) =
// 4.0078 kPa put 3.9404 kPa at 28.7 °C). Plates at the 24 °C room air's side run far below it.
TEST(PlatePackTest, HumidOutdoorAirCondensesOnTheOutdoorSide)
{
    const RecoveryAir air(kSeaLevelBar);
    const PlatePack pack({900.0, 1200.0, 3.5, 0.15}, air);
    const PlateStream outdoor{4000.0, 35.0, 70.0}, exhaust{4000.0, 24.0, 50.0};
    const RecoveryAirState oIn = air.FromHumidity(outdoor.temp, outdoor.humidity);
    EXPECT_NEAR(oIn.x, 25.16, 0.15);   // the program's moist-air formulas, within 0.6 %
    EXPECT_NEAR(air.DewPoint(oIn.x), 28.7, 0.15);
    const PlatePackRating r = pack.Rate(outdoor, exhaust, true);
    ASSERT_TRUE(r.condenses);
    EXPECT_TRUE(r.outdoorCondenses);
    EXPECT_LT(r.coldCorner, 28.7);
    EXPECT_GT(r.condensate, 0.0);
    EXPECT_LT(r.outdoorOut.x, oIn.x);
    EXPECT_LE(r.outdoorOut.humidity, 100.0 + 1e-9);
    EXPECT_LT(r.power, 0.0);   // the outdoor air is cooled
    // The wet rating never recovers less than the dry one.
    EXPECT_GE(-r.power, -pack.Rate(outdoor, exhaust, false).power);
}

TEST(PlatePackTest, CondensationRaisesTheRecoveredHeat)
{
    // A humid exhaust over cold plates condenses: the wet rating recovers more than the dry one
    // and leaves condensate; the exhaust outlet stays at or below saturation.
    const RecoveryAir air(kSeaLevelBar);
    const PlatePack pack({900.0, 1200.0, 3.5, 0.15}, air);
    const PlateStream outdoor{4000.0, -10.0, 80.0}, exhaust{4000.0, 22.0, 60.0};
    const PlatePackRating dry = pack.Rate(outdoor, exhaust, false);
    const PlatePackRating wet = pack.Rate(outdoor, exhaust, true);
    ASSERT_TRUE(dry.condenses);
    EXPECT_GT(wet.power, dry.power * 1.02);
    EXPECT_GT(wet.condensate, 0.0);
    EXPECT_LE(wet.exhaustOut.humidity, 100.0 + 1e-9);
}

TEST(PlatePackTest, FrostOnsetLiesWhereTheColdCornerReachesFreezing)
{
    const RecoveryAir air(kSeaLevelBar);
    const PlatePack pack({900.0, 1200.0, 3.5, 0.15}, air);
    const PlateStream exhaust{4000.0, 22.0, 50.0};
    const double onset = pack.FrostOnset(4000.0, 80.0, exhaust);
    ASSERT_GT(onset, PlatePack::kNoFrost);
    EXPECT_LT(pack.Rate({4000.0, onset - 0.5, 80.0}, exhaust, false).coldCorner, 0.0);
    EXPECT_GT(pack.Rate({4000.0, onset + 0.5, 80.0}, exhaust, false).coldCorner, 0.0);
}

struct RotationCase
{
    double crStar;
    double factor;
};

class RotationFactorTest : public ::testing::TestWithParam<RotationCase> {};

TEST_P(RotationFactorTest, MatchesKaysAndLondon)
{
    // Hand calculation of 1 − 1 / (9 · Cr*^1.93) (Kays & London, Compact Heat Exchangers).
    EXPECT_NEAR(WheelMatrix::RotationFactor(GetParam().crStar), GetParam().factor, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(WorkedValues, RotationFactorTest, ::testing::Values(
    RotationCase{1.0, 0.8889}, RotationCase{2.0, 0.9708}, RotationCase{5.0, 0.9950}, RotationCase{0.0, 0.0}));

TEST(WheelMatrixTest, BalancedDryWheelMatchesTheHandWorkedRegenerator)
{
    // Hand calculation: D 1500 mm, depth 200 mm, hub 10 %, no purge; matrix Dh 1.3 mm,
    // porosity 0.84 → 2585 m²/m³; Nu 2.47 with k at 5 / 25 °C → UA 10 874 W/K; 5000 m³/h each
    // way → NTU₀ 6.460, counter-flow ε 0.8660 (C 0.9999); matrix 151 kg at 15 rpm → Cr* 20.20,
    // rotation factor 0.99966 → ε 0.8657.
    const RecoveryAir air(kSeaLevelBar);
    const WheelMatrix wheel(1500.0, 200.0, 0.0, air);
    const WheelRating r = wheel.Rate({5000.0, 5.0, 0.0}, {5000.0, 25.0, 0.0}, 0, 15.0);
    EXPECT_NEAR(r.effectiveness, 0.8657, 0.0005);
    EXPECT_NEAR(r.temperatureEfficiency, 0.8657, 0.003);
}

struct RotorCase
{
    const char* name;
    int rotorType;
    double moistureShare;   // of the temperature efficiency
};

class WheelMoistureTest : public ::testing::TestWithParam<RotorCase> {};

TEST_P(WheelMoistureTest, MoistureFollowsTheRotorTypeAndBalancesClose)
{
    const RotorCase& c = GetParam();
    const RecoveryAir air(kSeaLevelBar);
    const WheelMatrix wheel(1800.0, 200.0, 0.0, air);
    const WheelStream outdoor{6000.0, 0.0, 60.0}, exhaust{5000.0, 22.0, 40.0};
    const WheelRating r = wheel.Rate(outdoor, exhaust, c.rotorType, 15.0);
    EXPECT_NEAR(r.humidityEfficiency, c.moistureShare * r.temperatureEfficiency, 0.002);
    const RecoveryAirState oIn = air.FromHumidity(outdoor.temp, outdoor.humidity);
    const RecoveryAirState eIn = air.FromHumidity(exhaust.temp, exhaust.humidity);
    const double gained = StreamPower(outdoor.flow, oIn, r.supplyOut);
    const double given = -StreamPower(exhaust.flow, eIn, r.exhaustOut);
    EXPECT_NEAR(gained, given, 0.005 * std::abs(given));
    const double waterGained = RecoveryAir::MassFlow(outdoor.flow) * (r.supplyOut.x - oIn.x);
    const double waterGiven = RecoveryAir::MassFlow(exhaust.flow) * (eIn.x - r.exhaustOut.x);
    EXPECT_NEAR(waterGained, waterGiven, 0.005 * std::max(1e-6, std::abs(waterGiven)));
}

INSTANTIATE_TEST_SUITE_P(Rotors, WheelMoistureTest, ::testing::Values(
    RotorCase{"Hygroscopic", 2, 0.7},
    RotorCase{"Sorption", 5, 0.9}, RotorCase{"SorptionFast", 7, 1.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WheelMatrixTest, CondensationRotorPassesNoWaterFromADryExhaust)
{
    const RecoveryAir air(kSeaLevelBar);
    const WheelMatrix wheel(1800.0, 200.0, 0.0, air);
    const WheelRating r = wheel.Rate({5000.0, 10.0, 60.0}, {5000.0, 24.0, 30.0}, 1, 15.0);
    EXPECT_NEAR(r.humidityEfficiency, 0.0, 1e-9);
}

struct WheelWaterCase
{
    const char* name;
    int rotorType;
    WheelStream outdoor;
    WheelStream exhaust;
};

void PrintTo(const WheelWaterCase& c, std::ostream* os) { *os << c.name; }

class WheelWaterBalanceTest : public ::testing::TestWithParam<WheelWaterCase> {};

// Every gram of water the extract air gives is taken up by the supply or reported as condensate
// (frost below 0 °C), and the condensate takes its enthalpy with it.
TEST_P(WheelWaterBalanceTest, TheExtractsWaterIsTakenUpOrReported)
{
    const WheelWaterCase& c = GetParam();
    const RecoveryAir air(kSeaLevelBar);
    const WheelMatrix wheel(1800.0, 200.0, 0.0, air);
    const WheelRating r = wheel.Rate(c.outdoor, c.exhaust, c.rotorType, 15.0);
    const RecoveryAirState oIn = air.FromHumidity(c.outdoor.temp, c.outdoor.humidity);
    const RecoveryAirState eIn = air.FromHumidity(c.exhaust.temp, c.exhaust.humidity);
    const double waterGained = RecoveryAir::MassFlow(c.outdoor.flow) * (r.supplyOut.x - oIn.x) / 1000.0 * 3600.0;
    const double waterGiven = RecoveryAir::MassFlow(c.exhaust.flow) * (eIn.x - r.exhaustOut.x) / 1000.0 * 3600.0;
    EXPECT_GT(r.exhaustCondensate, 0.0);
    EXPECT_NEAR(waterGiven, waterGained + r.exhaustCondensate, 1e-6 * waterGiven + 1e-9);
    const double balance = StreamPower(c.outdoor.flow, oIn, r.supplyOut) + StreamPower(c.exhaust.flow, eIn, r.exhaustOut) +
                           CondensatePower(r.exhaustCondensate, r.exhaustOut.temp);
    EXPECT_NEAR(balance, 0.0, 0.002 * std::abs(r.supplyPower));
    EXPECT_EQ(r.exhaustFrost, r.exhaustOut.temp < 0.0);
    EXPECT_LE(r.exhaustOut.humidity, 100.0 + 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Rotors, WheelWaterBalanceTest, ::testing::Values(
    WheelWaterCase{"CondensationRotorHumidExtract", 1, {5000.0, -15.0, 80.0}, {5000.0, 22.0, 60.0}},
    WheelWaterCase{"HygroscopicRotorDeepFrost", 2, {6000.0, -25.0, 90.0}, {4000.0, 22.0, 70.0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WheelMatrixTest, CondensationRotorCarriesTheCondensedWater)
{
    // A humid exhaust cooled below its dew point leaves water that the supply takes up.
    const RecoveryAir air(kSeaLevelBar);
    const WheelMatrix wheel(1800.0, 200.0, 0.0, air);
    const WheelRating r = wheel.Rate({5000.0, -15.0, 80.0}, {5000.0, 22.0, 60.0}, 1, 15.0);
    EXPECT_GT(r.humidityEfficiency, 0.05);
    EXPECT_LE(r.supplyOut.humidity, 100.0 + 1e-9);
}

// A condensation rotor between −15 °C / 90 % outdoor air and a 22 °C / 40 % extract cools the
// extract below its dew point on the matrix: the water it leaves there is what the extract loses
// down to saturation at its dry outlet, ṁ · (x_in − x_s(t_dry)), and at an extract outlet below
// 0 °C it freezes. Hand-worked saturation ratio from Hyland and Wexler (ASHRAE Handbook —
// Fundamentals 2017, ch. 1, eqs. 6, 20 and 22) at the outlet the dry balance gives.
TEST(WheelFrostTest, AnExtractCooledBelowItsDewPointOnACondensationRotorFreezesOnTheMatrix)
{
    const RecoveryAir air(kSeaLevelBar);
    const WheelMatrix wheel(900.0, 200.0, 0.0, air);
    const WheelRating r = wheel.Rate({4000.0, -15.0, 90.0}, {4000.0, 22.0, 40.0}, 0, 15.0);
    ASSERT_LT(r.exhaustOut.temp, 0.0);
    EXPECT_TRUE(r.exhaustFrost);
    const auto saturation = [](double t) {   // Pa, over liquid water (eq. 6), as the moist-air formulas take it
        const double T = t + 273.15;
        return std::exp(-5.8002206e3 / T + 1.3914993 - 4.8640239e-2 * T + 4.1764768e-5 * T * T - 1.4452093e-8 * T * T * T +
                        6.5459673 * std::log(T));
    };
    const double p = 101325.0;
    const auto ratio = [p](double pw) { return 621.945 * pw / (p - pw); };   // g/kg
    const double xIn = ratio(0.40 * saturation(22.0));
    const double dryOut = 22.0 - r.effectiveness * (22.0 - -15.0);   // balanced flows: the dry extract outlet
    const double water = RecoveryAir::MassFlow(4000.0) * (xIn - ratio(saturation(dryOut))) / 1000.0 * 3600.0;
    ASSERT_GT(water, 1.0);
    EXPECT_NEAR(r.matrixCondensate, water, 0.05 * water);
}
