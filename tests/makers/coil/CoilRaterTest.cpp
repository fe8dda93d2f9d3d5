// Single-coil ratings: hand-worked coils, energy balance, monotonic behaviour and a table over
// the request space in which every answer is a complete rating or one of the rater's codes.
#include "CoilTestSupport.h"

#include "makers/coil/CoilErrorProtocol.h"
#include "makers/coil/CoilRater.h"
#include "makers/coil/CoilRatingCodes.h"
#include "makers/coil/LiquidProperties.h"
#include "makers/coil/SteamProperties.h"
#include "platform/CGas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace {
constexpr double kWattPerKcalH = 1.163;

CoilRatingResults Rate(const CoilRatingInput& in, int* rc = nullptr)
{
    const CoilRater rater(TestCatalogue());
    CoilRatingResults r;
    const int ret = rater.RateCoil(in, r);
    if (rc)
        *rc = ret;
    return r;
}

// Dry heating coil worked by hand: P60, 3 rows, 20 tubes per row, 1500 × 1200 mm, 2.5 mm
// aluminium fins 0.11 mm, copper tubes 16 × 0.4 mm, 10 circuits; air 10000 m³/h standard at
// -5 °C / 80 %; water 80 °C, 5000 l/h.
// Air (Incropera Table A.4 at 268 K: μ 1.686e-5 Pa·s, k 0.02374 W/(m·K)): σ = 0.6976,
// A_o = 39.70 m² per row, D_h = 3.80 mm, G = 2.664 kg/(m²·s), Re_Dc = 2563;
// Wang–Chi–Chang (2000), N = 3: j = 0.01119, h_o = 37.6 W/(m²·K); Schmidt: η_f = 0.660, η_o = 0.672.
// Water at 75 °C (Incropera Table A.6): v = 0.763 m/s, Re = 29800, Gnielinski Nu = 132,
// h_i = 5780 W/(m²·K). UA = 894 W/K per row; C_air = 3371 W/K, C_water = 5660 W/K;
// NTU 0.265 per row, ε_row (air unmixed, water mixed) 0.2175; three rows in counterflow
// (Kays & London multipass relation) ε = 0.482: Q = 138.2 kW, air out 35.98 °C, water out 55.6 °C.
TEST(CoilRaterHandCalculationTest, DryHeatingCoil)
{
    CoilRatingInput in = WaterCoil(-5.0, 80.0, 80.0);
    in.rowsRequired = 3.0;
    in.circuits = 10.0;
    in.liquidFlowLh = 5000.0;
    int rc = 0;
    const CoilRatingResults r = Rate(in, &rc);
    ASSERT_NE(rc, 0) << r.errorCode.value_or(-1);
    EXPECT_NEAR(*r.capacityKcal * kWattPerKcalH / 1000.0, 138.2, 138.2 * 0.02);
    EXPECT_NEAR(*r.airOutletTemp, 35.98, 0.6);
    EXPECT_NEAR(*r.liquidOutletTemp, 55.6, 0.6);
    EXPECT_NEAR(*r.condensate, 0.0, 1e-9);
    EXPECT_NEAR(*r.sensibleRatio, 1.0, 0.01);
}

// Wet direct-expansion coil worked by hand with the enthalpy potential (Braun, Klein & Mitchell,
// ASHRAE Trans. 95 (1989)): P3012, 2 rows, 40 tubes per row 12 × 0.35 mm, 1500 × 1200 mm,
// 2.5 mm aluminium fins; air 10000 m³/h at 32 °C / 50 %; R410A evaporating at 5 °C with the
// rater's two-phase coefficient h_i = 2500 W/(m²·K).
// ASHRAE psychrometrics (Hyland–Wexler): W = 0.01496, h_s(5 °C) = 18.64 kJ/kg. Air at 305 K:
// Re_Dc = 2145, j = 0.01200, h_o = 50.4 W/(m²·K), η_o = 0.8125; surface at about 8.1 °C,
// c_s = 2071 J/(kg·K) between 5 and 8.1 °C; wet η_o = 0.697; UA* = 0.797 kg/s per row;
// NTU* = 0.4835 for both rows: Q = (1 − e^−NTU*) ṁ (h_in − h_s) = 65.6 kW; air out 21.3 °C.
TEST(CoilRaterHandCalculationTest, WetDirectExpansionCoil)
{
    CoilRatingInput in = WaterCoil(32.0, 50.0, 0.0);
    in.geometryCode = 2.0;
    in.tubeThickness = 0.35;
    in.coilFamily = 2.0;
    in.fluidCode = 16.0;
    in.evaporatingTemp = 5.0;
    in.refrigerantTemp = 45.0;
    in.rowsRequired = 2.0;
    in.circuits = 20.0;
    int rc = 0;
    const CoilRatingResults r = Rate(in, &rc);
    ASSERT_NE(rc, 0) << r.errorCode.value_or(-1);
    EXPECT_NEAR(*r.capacityKcal * kWattPerKcalH / 1000.0, 65.6, 65.6 * 0.05);
    EXPECT_NEAR(*r.airOutletTemp, 21.3, 1.0);
    EXPECT_GT(*r.condensate, 0.0);
    EXPECT_LT(*r.sensibleRatio, 0.9);
    // R410A at 5 °C is at about 9.3 bar (ASHRAE Fundamentals ch. 30).
    EXPECT_NEAR(*r.evaporatingPressure, 9.3, 0.3);
}

// Wet chilled-water coil worked by hand with the enthalpy potential over the whole coil
// (Braun, Klein & Mitchell 1989: one saturation slope c_s between the water temperatures, rows
// in counterflow by the Kays & London multipass relation): P60, 4 rows, 20 circuits, 1500 ×
// 1200 mm; air 10000 m³/h at 27 °C / 70 % (dew point 21 °C, so every row is wet); water 6 °C,
// 10000 l/h. ASHRAE psychrometrics; air at 300 K (Incropera A.4): Re_Dc = 2338, j = 0.01247,
// h_o = 42.5 W/(m²·K); water at 8.5 °C: Re = 8430 (transition), h_i = 2820 W/(m²·K);
// c_s = 2239 J/(kg·K), wet η_o = 0.491, UA* = 0.554 kg/s per row, ε_row = 0.148, ε* = 0.432:
// Q = 66.4 kW, water out 11.7 °C, air out 17.9 °C.
TEST(CoilRaterHandCalculationTest, WetChilledWaterCoil)
{
    CoilRatingInput in = WaterCoil(27.0, 70.0, 6.0);
    in.rowsRequired = 4.0;
    in.circuits = 20.0;
    in.liquidFlowLh = 10000.0;
    int rc = 0;
    const CoilRatingResults r = Rate(in, &rc);
    ASSERT_NE(rc, 0) << r.errorCode.value_or(-1);
    EXPECT_NEAR(*r.capacityKcal * kWattPerKcalH / 1000.0, 66.4, 66.4 * 0.04);
    EXPECT_NEAR(*r.liquidOutletTemp, 11.7, 0.3);
    EXPECT_NEAR(*r.airOutletTemp, 17.9, 0.8);
    EXPECT_GT(*r.condensate, 0.0);
}

// Energy balance: the duty seen by the air (CGas enthalpies of the inlet and the reported
// outlet) and by the tube side agree with the capacity within 0.5 %. Liquids: mass flow × cp at
// the mean temperature × ΔT; steam: condensate × (latent heat + subcooling); refrigerants:
// refrigerant flow × the enthalpy change between the liquid and the superheated vapour.
void ExpectAirBalance(const CoilRatingInput& in, const CoilRatingResults& r)
{
    CGas gas;
    double xIn = 0.0;
    if (in.airInletRh > 0.0)
        xIn = gas.GetHumidityRatio(in.airInletTemp, in.airInletRh, 1.013);
    else if (in.airInletX > 0.0)
        xIn = in.airInletX;
    else if (in.airInletWetBulb != 0.0)
        xIn = gas.GetHumidityRatioFromWetBulb(in.airInletWetBulb, in.airInletTemp, 1.013);
    const double xOut = gas.GetHumidityRatio(*r.airOutletTemp, *r.airOutletRh, 1.013);
    const double dryAir = in.airFlow * 1.20433 / 3600.0 / (1.0 + xIn / 1000.0);
    const double airSide = dryAir * std::fabs(gas.GetEnthalpyFromX(*r.airOutletTemp, xOut / 1000.0, 1.013)
                                              - gas.GetEnthalpyFromX(in.airInletTemp, xIn / 1000.0, 1.013));
    const double capacity = *r.capacityKcal * kWattPerKcalH;
    EXPECT_NEAR(airSide, capacity, capacity * 0.005);
}

void ExpectLiquidBalance(const CoilRatingInput& in, const CoilRatingResults& r)
{
    ExpectAirBalance(in, r);
    LiquidProperties liquid;
    const auto glycol = in.glycolFamily == 2.0 ? LiquidProperties::Glycol::Propylene : LiquidProperties::Glycol::Ethylene;
    if (in.glycolPercentA > 0.0)
        liquid = LiquidProperties(glycol, LiquidProperties::MassFractionFromVolume(glycol, in.glycolPercentA));
    else if (in.glycolPercentB > 0.0)
        liquid = LiquidProperties(glycol, in.glycolPercentB / 100.0);
    const double mean = 0.5 * (in.liquidInletTemp + *r.liquidOutletTemp);
    const double liquidSide = *r.liquidMassFlowKgh / 3600.0 * liquid.At(mean).cp
                            * std::fabs(in.liquidInletTemp - *r.liquidOutletTemp);
    const double capacity = *r.capacityKcal * kWattPerKcalH;
    EXPECT_NEAR(liquidSide, capacity, capacity * 0.005);
}

void ExpectTwoPhaseBalance(const CoilRatingInput& in, const CoilRatingResults& r)
{
    ExpectAirBalance(in, r);
    double deltaH = 0.0;   // kJ/kg
    if (in.fluidCode == 9.0) {
        deltaH = SteamProperties::LatentHeat(*r.condensingTemp) + 2.0 * in.superheat + 4.2 * in.subcooling;
    } else {
        const RefrigerantProperties& f = *TestCatalogue().Refrigerant(static_cast<int>(in.fluidCode));
        const double tVapour = in.coilFamily == 2.0 ? in.evaporatingTemp : *r.condensingTemp;
        const double tLiquid = in.coilFamily == 2.0 ? in.refrigerantTemp : *r.condensingTemp;
        deltaH = *f.VapourEnthalpy(tVapour) + f.CpVapour() * in.superheat - *f.LiquidEnthalpy(tLiquid)
               + f.CpLiquid() * in.subcooling;
    }
    const double capacity = *r.capacityKcal * kWattPerKcalH;
    EXPECT_NEAR(*r.liquidMassFlowKgh / 3600.0 * deltaH * 1000.0, capacity, capacity * 0.005);
}

TEST(CoilRaterBalanceTest, AirAndLiquidDutiesAgree)
{
    std::vector<CoilRatingInput> cases;
    for (double rows : {1.0, 4.0, 8.0}) {
        CoilRatingInput heating = WaterCoil(-5.0, 80.0, 80.0);
        heating.rowsRequired = rows;
        heating.liquidOutletTemp = 60.0;
        cases.push_back(heating);
        CoilRatingInput cooling = WaterCoil(32.0, 50.0, 7.0);
        cooling.rowsRequired = rows;
        cooling.liquidOutletTemp = 12.0;
        cases.push_back(cooling);
    }
    CoilRatingInput glycol = WaterCoil(28.0, 60.0, -2.0);
    glycol.glycolFamily = 2.0;
    glycol.glycolPercentB = 35.0;
    glycol.liquidFlowLh = 12000.0;
    glycol.airOutletTempRequired = 14.0;
    cases.push_back(glycol);
    for (const auto& in : cases) {
        int rc = 0;
        const CoilRatingResults r = Rate(in, &rc);
        ASSERT_NE(rc, 0) << r.errorCode.value_or(-1);
        ExpectLiquidBalance(in, r);
    }
}

TEST(CoilRaterMonotonicTest, MoreRowsGiveMoreCapacity)
{
    for (bool cooling : {false, true}) {
        double previous = 0.0;
        for (double rows = 1.0; rows <= 10.0; rows += 1.0) {
            CoilRatingInput in = cooling ? WaterCoil(32.0, 50.0, 7.0) : WaterCoil(-5.0, 80.0, 80.0);
            in.rowsRequired = rows;
            in.liquidOutletTemp = cooling ? 12.0 : 60.0;
            const CoilRatingResults r = Rate(in);
            ASSERT_TRUE(r.capacityKcal) << rows;
            EXPECT_GT(*r.capacityKcal, previous) << rows;
            previous = *r.capacityKcal;
        }
    }
}

TEST(CoilRaterMonotonicTest, MoreFlowGivesMorePressureDrop)
{
    double previousAir = 0.0, previousLiquid = 0.0;
    for (double scale : {0.5, 0.75, 1.0, 1.25, 1.5}) {
        CoilRatingInput in = WaterCoil(32.0, 50.0, 7.0);
        in.rowsRequired = 4.0;
        in.circuits = 20.0;
        in.airFlow = 10000.0 * scale;
        in.liquidFlowLh = 12000.0 * scale;
        const CoilRatingResults r = Rate(in);
        ASSERT_TRUE(r.airPressureDrop && r.liquidPressureDrop) << scale;
        EXPECT_GT(*r.airPressureDrop, previousAir);
        EXPECT_GT(*r.liquidPressureDrop, previousLiquid);
        EXPECT_GE(*r.airPressureDrop, *r.dryAirPressureDrop);
        previousAir = *r.airPressureDrop;
        previousLiquid = *r.liquidPressureDrop;
    }
}

TEST(CoilRaterTargetTest, FindsTheFewestRowsThatMeetTheTarget)
{
    CoilRatingInput in = WaterCoil(-5.0, 80.0, 80.0);
    in.liquidOutletTemp = 60.0;
    in.airOutletTempRequired = 35.0;
    const CoilRatingResults r = Rate(in);
    ASSERT_TRUE(r.rows);
    EXPECT_GE(*r.airOutletTemp, 35.0);
    EXPECT_GE(*r.rowsPercentage, 0.0);
    CoilRatingInput fewer = in;
    fewer.airOutletTempRequired = 0.0;
    fewer.rowsRequired = *r.rows - 1.0;
    EXPECT_LT(*Rate(fewer).airOutletTemp, 35.0);

    CoilRatingInput capacity = in;
    capacity.airOutletTempRequired = 0.0;
    capacity.capacityKw = 150.0;
    const CoilRatingResults c = Rate(capacity);
    ASSERT_TRUE(c.capacityKcal);
    EXPECT_GE(*c.capacityKcal / 860.0 * 0.86 * kWattPerKcalH, 150.0 * 0.999);
    EXPECT_NEAR(*c.liquidOutletTemp, 60.0, 0.01);
}

TEST(CoilRaterTargetTest, KeepsTheLiquidPressureDropLimitWhenChoosingCircuits)
{
    CoilRatingInput in = WaterCoil(-5.0, 80.0, 80.0);
    in.rowsRequired = 6.0;
    in.liquidOutletTemp = 60.0;
    const CoilRatingResults free = Rate(in);
    ASSERT_TRUE(free.liquidPressureDrop);
    in.liquidDpMax = 0.7 * *free.liquidPressureDrop;
    int rc = 0;
    const CoilRatingResults r = Rate(in, &rc);
    ASSERT_NE(rc, 0);
    EXPECT_LE(*r.liquidPressureDrop, in.liquidDpMax);
    EXPECT_GT(*r.circuits, *free.circuits);
    in.circuits = 4.0;                                  // far too few: the rating stands with 2008
    const CoilRatingResults over = Rate(in, &rc);
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(*over.errorCode, CoilRatingCodes::kDpAboveMaximum);
    EXPECT_EQ(CoilErrorProtocol::ReadSingle(rc, over).outcome, CoilErrorProtocol::Outcome::StandWithMessage);
}

struct RequestCase {
    const char* name;
    CoilRatingInput input;
    int expectedCode;      // 0 = a complete rating
};

void PrintTo(const RequestCase& c, std::ostream* os) { *os << (c.name ? c.name : "null") << " " << c.expectedCode; }

CoilRatingInput Heating()
{
    CoilRatingInput in = WaterCoil(-5.0, 80.0, 80.0);
    in.liquidOutletTemp = 60.0;
    in.airOutletTempRequired = 30.0;
    return in;
}

CoilRatingInput Cooling()
{
    CoilRatingInput in = WaterCoil(32.0, 50.0, 7.0);
    in.liquidOutletTemp = 12.0;
    in.capacityKcal = 60000.0;
    return in;
}

CoilRatingInput Steam(double pressure)
{
    CoilRatingInput in = WaterCoil(-10.0, 80.0, 0.0);
    in.coilFamily = 3.0;
    in.fluidCode = 9.0;
    in.condensingPressure = pressure;
    in.steamMode = pressure > 1.0 ? 1.0 : 3.0;
    in.tubeMaterialCode = 6.0;
    in.tubeThickness = 1.5;
    in.airOutletTempRequired = 35.0;
    return in;
}

CoilRatingInput Condensing(double fluid)
{
    CoilRatingInput in = WaterCoil(5.0, 60.0, 0.0);
    in.geometryCode = 2.0;
    in.tubeThickness = 0.35;
    in.coilFamily = 3.0;
    in.fluidCode = fluid;
    in.refrigerantTemp = 45.0;
    in.subcooling = 3.0;
    in.superheat = 20.0;
    in.rowsRequired = 3.0;
    return in;
}

CoilRatingInput Dx(double fluid)
{
    CoilRatingInput in = WaterCoil(28.0, 55.0, 0.0);
    in.geometryCode = 94.0;
    in.coilFamily = 2.0;
    in.fluidCode = fluid;
    in.evaporatingTemp = 4.0;
    in.refrigerantTemp = 45.0;
    in.superheat = 5.0;
    in.subcooling = 3.0;
    in.airOutletTempRequired = 15.0;
    return in;
}

template <typename F>
CoilRatingInput With(CoilRatingInput in, F change)
{
    change(in);
    return in;
}

class CoilRequestSpaceTest : public ::testing::TestWithParam<RequestCase> {};

TEST_P(CoilRequestSpaceTest, AnswersARatingOrAKnownCode)
{
    const auto& c = GetParam();
    int rc = 0;
    const CoilRatingResults r = Rate(c.input, &rc);
    if (c.expectedCode == 0) {
        ASSERT_NE(rc, 0) << c.name << " code " << r.errorCode.value_or(-1);
        EXPECT_TRUE(r.HasRequired()) << c.name;
        EXPECT_GT(*r.capacityKcal, 0.0) << c.name;
        EXPECT_TRUE(std::isfinite(*r.airOutletTemp) && *r.airOutletRh >= 0.0 && *r.airOutletRh <= 100.0) << c.name;
        EXPECT_GT(*r.cost, 0.0) << c.name;
        EXPECT_GT(*r.weight, 0.0) << c.name;
        EXPECT_FALSE(r.connectionSize->isEmpty()) << c.name;
        EXPECT_TRUE(r.designation->endsWith(QStringLiteral(" C") + *r.connectionSize)) << c.name;
        EXPECT_EQ(CoilErrorProtocol::ReadSingle(rc, r).outcome, CoilErrorProtocol::Outcome::Stand) << c.name;
        if (c.input.coilFamily == 1.0)
            ExpectLiquidBalance(c.input, r);
        else
            ExpectTwoPhaseBalance(c.input, r);
    } else {
        EXPECT_EQ(rc, 0) << c.name;
        EXPECT_EQ(r.errorCode.value_or(-1), c.expectedCode) << c.name;
        EXPECT_FALSE(r.capacityKcal) << c.name;       // nothing half-filled
        EXPECT_EQ(CoilErrorProtocol::ReadSingle(rc, r).outcome, CoilErrorProtocol::Outcome::Failed) << c.name;
    }
}

using namespace CoilRatingCodes;

INSTANTIATE_TEST_SUITE_P(Requests, CoilRequestSpaceTest, ::testing::Values(
    RequestCase{"heating_outlet_target", Heating(), 0},
    RequestCase{"heating_kw_target_flow_given", With(Heating(), [](auto& in) {
        in.airOutletTempRequired = 0.0; in.capacityKw = 120.0; in.liquidOutletTemp = 0.0; in.liquidFlowLh = 6000.0; }), 0},
    RequestCase{"heating_p3012_m3h", With(Heating(), [](auto& in) {
        in.geometryCode = 2.0; in.tubeThickness = 0.35; in.liquidOutletTemp = 0.0; in.liquidFlow1 = 5.0; }), 0},
    RequestCase{"heating_p40_free_size", With(Heating(), [](auto& in) {
        in.geometryCode = 94.0; in.finnedLength = 0.0; in.finnedHeight = 0.0; in.overallWidth = 1770.0; in.overallHeight = 1325.0; }), 0},
    RequestCase{"heating_p30_stainless", With(Heating(), [](auto& in) {
        in.geometryCode = 13.0; in.tubeMaterialCode = 17.0; in.tubeThickness = 0.35; in.frameMaterialCode = 25.0; }), 0},
    RequestCase{"cooling_kcal_target", Cooling(), 0},
    RequestCase{"cooling_rows_wet_bulb", With(Cooling(), [](auto& in) {
        in.capacityKcal = 0.0; in.rowsRequired = 6.0; in.airInletRh = 0.0; in.airInletWetBulb = 23.0; }), 0},
    RequestCase{"cooling_rows_humidity_ratio_kg_h", With(Cooling(), [](auto& in) {
        in.capacityKcal = 0.0; in.rowsRequired = 4.0; in.airInletRh = 0.0; in.airInletX = 12.0;
        in.liquidOutletTemp = 0.0; in.liquidFlow2 = 10000.0; }), 0},
    RequestCase{"cooling_ethylene_glycol_l_s", With(Cooling(), [](auto& in) {
        in.glycolFamily = 1.0; in.glycolPercentA = 30.0; in.liquidInletTemp = 2.0; in.liquidOutletTemp = 0.0; in.liquidFlow3 = 3.0; }), 0},
    RequestCase{"cooling_safety_margin", With(Cooling(), [](auto& in) { in.safetyMargin = 10.0; }), 0},
    RequestCase{"steam_3_bar", Steam(3.0), 0},
    RequestCase{"steam_below_atmosphere", Steam(0.8), 0},
    RequestCase{"condensing_r134a", Condensing(4.0), 0},
    RequestCase{"condensing_r407c_by_pressure", With(Condensing(12.0), [](auto& in) {
        in.refrigerantTemp = 0.0; in.condensingPressure = 17.0; }), 0},
    RequestCase{"dx_r410a", Dx(16.0), 0},
    RequestCase{"dx_r404a", Dx(13.0), 0},
    RequestCase{"dx_r502", Dx(8.0), 0},
    RequestCase{"dx_r407c", Dx(12.0), 0},
    RequestCase{"face_velocity_high", With(Heating(), [](auto& in) { in.airFlow = 25000.0; }), kFaceVelocityHigh},
    RequestCase{"face_velocity_low", With(Heating(), [](auto& in) { in.airFlow = 1000.0; }), kFaceVelocityLow},
    RequestCase{"unknown_geometry", With(Heating(), [](auto& in) { in.geometryCode = 7.0; }), kBadGeometry},
    RequestCase{"below_one_tube", With(Heating(), [](auto& in) { in.finnedHeight = 50.0; }), kBadDimensions},
    RequestCase{"fin_pitch_zero", With(Heating(), [](auto& in) { in.finPitch = 0.0; }), kBadFinPitch},
    RequestCase{"fin_pitch_not_of_the_family", With(Heating(), [](auto& in) { in.geometryCode = 2.0; in.finPitch = 8.0; }), kBadFinPitch},
    RequestCase{"no_target", With(Heating(), [](auto& in) { in.airOutletTempRequired = 0.0; }), kNoTarget},
    RequestCase{"no_liquid_quantity", With(Heating(), [](auto& in) { in.liquidOutletTemp = 0.0; }), kNoLiquidQuantity},
    RequestCase{"outlet_beyond_liquid", With(Heating(), [](auto& in) { in.airOutletTempRequired = 85.0; }), kTemperatures},
    RequestCase{"liquid_outlet_hotter_than_inlet", With(Heating(), [](auto& in) { in.liquidOutletTemp = 90.0; }), kTemperatures},
    RequestCase{"liquid_at_air_temperature", With(Cooling(), [](auto& in) { in.liquidInletTemp = 32.0; }), kTemperatures},
    RequestCase{"water_freezing", With(Cooling(), [](auto& in) { in.liquidInletTemp = -2.0; }), kFreezing},
    RequestCase{"water_frozen_by_the_air", With(Heating(), [](auto& in) {
        in.airInletTemp = -25.0; in.liquidInletTemp = 30.0; in.liquidOutletTemp = 0.0; in.liquidFlowLh = 150.0;
        in.airOutletTempRequired = 0.0; in.rowsRequired = 8.0; }), kFreezing},
    RequestCase{"glycol_too_strong", With(Cooling(), [](auto& in) { in.glycolFamily = 1.0; in.glycolPercentB = 70.0; }), kGlycolRange},
    RequestCase{"glycol_family_missing", With(Cooling(), [](auto& in) { in.glycolPercentB = 20.0; }), kGlycolRange},
    RequestCase{"negative_humidity", With(Cooling(), [](auto& in) { in.airInletRh = -5.0; }), kBadAirState},
    RequestCase{"no_air_flow", With(Cooling(), [](auto& in) { in.airFlow = 0.0; }), kBadAirState},
    RequestCase{"capacity_out_of_reach", With(Cooling(), [](auto& in) { in.capacityKcal = 2.0e6; }), kNoSolution},
    RequestCase{"steam_beyond_critical", Steam(250.0), kFluidRange},
    RequestCase{"steam_colder_than_air", With(Steam(0.05), [](auto& in) { in.airInletTemp = 40.0; in.airInletRh = 20.0; }), kTemperatures},
    RequestCase{"unknown_refrigerant", Dx(99.0), kFluidRange},
    RequestCase{"dx_evaporating_above_air", With(Dx(16.0), [](auto& in) { in.evaporatingTemp = 30.0; }), kTemperatures},
    RequestCase{"dx_outside_table", With(Dx(16.0), [](auto& in) { in.evaporatingTemp = -60.0; }), kFluidRange}),
    [](const ::testing::TestParamInfo<RequestCase>& info) { return std::string(info.param.name); });
} // namespace
