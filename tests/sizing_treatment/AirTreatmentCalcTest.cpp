// Moist-air states of the winter and summer treatment: mixing, heating, humidification and
// cooling, against handbook values and hand calculations.
#include "sizing/AirTreatmentCalc.h"
#include "platform/CGas.h"

#include <gtest/gtest.h>

namespace {

constexpr double kP = 1.013;   // bar, the program's moist-air pressure

class AirTreatmentCalcTest : public ::testing::Test
{
protected:
    CGas gas;
};

TEST_F(AirTreatmentCalcTest, AdiabaticMixingMatchesTheHandbookExample)
{
    // ASHRAE Handbook—Fundamentals 2017 (SI), ch. 1, Example 4: 2 m³/s of outdoor air at 4 °C
    // dry bulb, 2 °C wet bulb (W = 0.00338 kg/kg, i.e. 67.3 % rh by the handbook's eq. 35 and
    // table 2) mixed with 6.25 m³/s at 25 °C, 50 % rh gives 19.5 °C dry bulb.
    const DesignAirState outdoor{4.0, 67.3, 2.0 * 3600.0};
    const DesignAirState room{25.0, 50.0, 6.25 * 3600.0};
    const DesignAirState mix = AirTreatmentCalc::Mix(outdoor, room, gas, kP);
    EXPECT_NEAR(mix.dTemp, 19.5, 0.2);
    EXPECT_DOUBLE_EQ(mix.dAirFlow, 8.25 * 3600.0);
    // Hand calculation with the example's specific volumes (0.789 and 0.858 m³/kg): dry-air
    // masses 2.535 and 7.284 kg/s, W2 = 0.00988 kg/kg, so W3 = 0.00820 kg/kg.
    EXPECT_NEAR(mix.HumidityRatio(gas, kP), 8.20, 0.10);
}

TEST_F(AirTreatmentCalcTest, MixingWithoutSecondStreamKeepsTheFirstState)
{
    const DesignAirState outdoor{-5.0, 80.0, 5000.0};
    const DesignAirState mix = AirTreatmentCalc::Mix(outdoor, {20.0, 50.0, 0.0}, gas, kP);
    EXPECT_NEAR(mix.dTemp, -5.0, 0.01);
    EXPECT_NEAR(mix.dHumidity, 80.0, 0.05);
    EXPECT_DOUBLE_EQ(mix.dAirFlow, 5000.0);
}

TEST_F(AirTreatmentCalcTest, DryAirMassFlowMatchesTheSpecificVolume)
{
    // Hand calculation (ASHRAE 2017 ch. 1 eq. 28): 32 °C, 50 % rh, W = 0.014952 kg/kg,
    // v = 0.287042·305.15·(1 + 1.607858·W)/101.325 = 0.8852 m³/kg; 3600 m³/h give 1.1296 kg/s.
    EXPECT_NEAR(AirTreatmentCalc::DryAirMassFlow({32.0, 50.0, 3600.0}, gas, kP), 1.1296, 0.006);
}

AirTreatmentValues WinterOutdoorOnly()
{
    AirTreatmentValues v;
    v.states.portInvEsterna = 3600.0;   // −5 °C, 80 %
    v.states.portInvRicir = 0.0;
    return v;
}

TEST_F(AirTreatmentCalcTest, WinterHeatingHumidificationAndPostHeating)
{
    AirTreatmentValues v = WinterOutdoorOnly();
    v.heatCoilTemp = 20.0;
    v.humidifierX = 5.0;
    v.tempPost = 22.0;
    TreatmentSections s;
    s.preHeating = s.humidifier = s.postHeating = true;
    const SeasonTreatment line = AirTreatmentCalc::Winter(v, s, gas, kP);
    ASSERT_EQ(line.points.size(), 4u);
    EXPECT_TRUE(line.points[0].penUp);
    for (const pnt& p : line.points)
        EXPECT_TRUE(p.winter);
    // Hand calculation: m = 1.312 kg/s (v = 0.7621 m³/kg at −5 °C, W ≈ 0.0020 kg/kg);
    // Δh = (1.006 + 1.86·0.0020)·25 K = 25.24 kJ/kg, so 33.1 kW.
    EXPECT_NEAR(line.coilPower, 33.1, 0.7);
    const double x = gas.GetHumidityRatio(-5.0, 80.0, kP);
    // After steam humidification by 5 g/kg at 20 °C: pv = 101.325·W/(0.621945 + W) with
    // W = x + 5 g/kg; ps(20 °C) = 2.3392 kPa (ASHRAE 2017 ch. 1 table 3).
    const double w = (x + 5.0) / 1000.0;
    const double rh = 100.0 * 101.325 * w / (0.621945 + w) / 2.3392;
    EXPECT_NEAR(line.points[2].temp, 20.0, 0.01);
    EXPECT_NEAR(line.points[2].rh, rh, 0.6);
    EXPECT_NEAR(line.outlet.dTemp, 22.0, 0.01);
    EXPECT_GT(line.postPower, 0.0);
}

TEST_F(AirTreatmentCalcTest, HeatingByPowerReachesTheTemperatureItWouldNeed)
{
    // The same coil given its power instead of its outlet: 33.1 kW bring the air to 20 °C.
    AirTreatmentValues v = WinterOutdoorOnly();
    v.heatCoilPower = 33.1;
    TreatmentSections s;
    s.preHeating = true;
    EXPECT_NEAR(AirTreatmentCalc::Winter(v, s, gas, kP).outlet.dTemp, 20.0, 0.5);
}

TEST_F(AirTreatmentCalcTest, SummerCoolingDehumidifiesToSaturationAndReheats)
{
    AirTreatmentValues v;
    v.states.portEstEsterna = 3600.0;   // 32 °C, 50 %
    v.states.portEstRicir = 0.0;
    v.coolCoilTemp = 13.0;
    v.tempPost = 18.0;
    TreatmentSections s;
    s.cooling = s.postHeating = true;
    const SeasonTreatment line = AirTreatmentCalc::Summer(v, s, gas, kP);
    ASSERT_EQ(line.points.size(), 3u);
    EXPECT_FALSE(line.points[1].winter);
    // ASHRAE 2017 ch. 1 table 2: Ws(13 °C) = 0.009370 kg/kg: the coil outlet is saturated.
    const DesignAirState coil{line.points[1].temp, line.points[1].rh, 3600.0};
    EXPECT_NEAR(coil.HumidityRatio(gas, kP), 9.37, 0.09);
    EXPECT_NEAR(line.points[1].rh, 100.0, 0.5);
    // Hand calculation: h1 = 70.48 kJ/kg (W1 = 0.014952), h2 = 36.74 kJ/kg at 13 °C saturated,
    // m = 1.1296 kg/s: 38.1 kW.
    EXPECT_NEAR(line.coilPower, 38.1, 0.8);
    // Reheating keeps the humidity ratio: at 18 °C, W = 0.00937 gives 72.8 % rh
    // (ps(18 °C) = 2.0647 kPa, table 3).
    EXPECT_NEAR(line.outlet.dTemp, 18.0, 0.01);
    EXPECT_NEAR(line.outlet.dHumidity, 72.8, 1.0);
}

TEST_F(AirTreatmentCalcTest, CoilsThatTheUnitLacksTakeNoPart)
{
    AirTreatmentValues v;
    v.states.portEstEsterna = 3600.0;
    v.coolCoilTemp = 13.0;
    const SeasonTreatment line = AirTreatmentCalc::Summer(v, TreatmentSections{}, gas, kP);
    ASSERT_EQ(line.points.size(), 1u);
    EXPECT_NEAR(line.outlet.dTemp, 32.0, 0.01);
    EXPECT_DOUBLE_EQ(line.coilPower, 0.0);
}

} // namespace
