// The two selection engines: what they answer for a design request, their limits and their
// status codes with the texts the program shows for them.
#include "makers/recovery/PlateExchangerEngine.h"
#include "makers/recovery/RecoveryStatus.h"
#include "makers/recovery/RotaryWheelEngine.h"

#include <gtest/gtest.h>

namespace {

PlateExchangerRequest WinterPlate()
{
    PlateExchangerRequest r;
    r.MaxPressureDrop = 250.0;
    r.EfficiencyType = 5;
    r.MinEfficiency = 73.0;
    r.OutdoorAirFlow = r.ExhaustAirFlow = 5000.0;
    r.OutdoorTemperature = -5.0;
    r.ExhaustTemperature = 20.0;
    r.OutdoorHumidity = 80.0;
    r.ExhaustHumidity = 50.0;
    r.PlateSide = -1400.0;
    r.PlateLength = -2000.0;
    return r;
}

WheelRequest WinterWheel()
{
    WheelRequest r;
    r.OutdoorAirFlow = r.ExhaustAirFlow = 8000.0;
    r.OutdoorTemperature = -5.0;
    r.ExhaustTemperature = 20.0;
    r.OutdoorHumidity = 80.0;
    r.ExhaustHumidity = 50.0;
    r.MaxWheelSize = 2500.0;
    return r;
}

} // namespace

TEST(PlateExchangerEngineTest, AnswersUpToFourCompliantPacksCheapestFirst)
{
    PlateExchangerEngine engine;
    ASSERT_EQ(engine.Calculate(WinterPlate()), RecoveryStatus::kPlateOk);
    const auto& s = engine.Solutions();
    ASSERT_FALSE(s.empty());
    EXPECT_LE(s.size(), 4U);
    for (size_t i = 0; i < s.size(); ++i) {
        EXPECT_GE(s[i].EcoEfficiency, 73.0) << s[i].rCODICE.toStdString();
        EXPECT_LE(s[i].rDPESTERNA, 250);
        EXPECT_LE(s[i].rDPESPULSA, 250);
        EXPECT_LE(s[i].rALTEZZA, 1400);
        EXPECT_LE(s[i].rLUNGHEZZA, 2000);
        EXPECT_GT(s[i].rTESTERNA, -5.0);
        EXPECT_LT(s[i].rTESPULSA, 20.0);
        if (i > 0) {
            EXPECT_GE(s[i].rPREZZO, s[i - 1].rPREZZO);
        }
    }
    EXPECT_EQ(engine.GetPieceCount(1), s[0].PieceCount);
    EXPECT_EQ(engine.GetPieceCount(5), 0);
}

TEST(PlateExchangerEngineTest, TheSecondPassRatesTheCondensingExhaustWet)
{
    PlateExchangerRequest r = WinterPlate();
    r.ExhaustHumidity = 60.0;
    PlateExchangerEngine engine;
    ASSERT_EQ(engine.Calculate(r), RecoveryStatus::kPlateOk);
    const PlateExchangerSolution first = engine.Solutions().front();
    ASSERT_EQ(first.PassIndicator1, 1);
    r.SecondPass = 1;
    ASSERT_EQ(engine.Calculate(r), RecoveryStatus::kPlateOk);
    const PlateExchangerSolution second = engine.Solutions().front();
    EXPECT_EQ(second.PassIndicator1, 0);
    EXPECT_EQ(second.rCODICE, first.rCODICE);
    EXPECT_GT(second.rPOTENZA, first.rPOTENZA);
    EXPECT_GT(second.rRENDIMENTO, second.rRAPPTEMP);
}

TEST(PlateExchangerEngineTest, FrostRiskWithABypassGivesTheBypassFlow)
{
    PlateExchangerRequest r = WinterPlate();
    r.OutdoorTemperature = -20.0;
    r.BypassType = 2;
    PlateExchangerEngine engine;
    ASSERT_EQ(engine.Calculate(r), RecoveryStatus::kPlateOk);
    const PlateExchangerSolution& s = engine.Solutions().front();
    EXPECT_EQ(s.PassIndicator2, 1);
    EXPECT_GT(s.Aux4, -20.0);
    EXPECT_GT(s.Aux6, 0.0);
    EXPECT_GT(s.rLUNGHBYPASS, 0);
    EXPECT_GT(s.Aux7, -20.0);
}

struct PlateRefusal
{
    const char* name;
    void (*change)(PlateExchangerRequest&);
    int code;
    int textId;
};

class PlateRefusalTest : public ::testing::TestWithParam<PlateRefusal> {};

TEST_P(PlateRefusalTest, AnswersTheCodeWithItsText)
{
    PlateExchangerRequest r = WinterPlate();
    GetParam().change(r);
    PlateExchangerEngine engine;
    EXPECT_EQ(engine.Calculate(r), GetParam().code);
    EXPECT_TRUE(engine.Solutions().empty());
    EXPECT_EQ(RecoveryStatus::PlateTextId(GetParam().code), GetParam().textId);
}

INSTANTIATE_TEST_SUITE_P(Refusals, PlateRefusalTest, ::testing::Values(
    PlateRefusal{"NoFlow", [](PlateExchangerRequest& r) { r.ExhaustAirFlow = 0.0; }, 901, 1140010},
    PlateRefusal{"EqualTemperatures", [](PlateExchangerRequest& r) { r.ExhaustTemperature = r.OutdoorTemperature; }, 902, 1140020},
    PlateRefusal{"SideLimitBelowSmallestPlate", [](PlateExchangerRequest& r) { r.PlateSide = -250.0; }, 903, 1140030},
    PlateRefusal{"LengthLimitBelowShortestPack", [](PlateExchangerRequest& r) { r.PlateLength = -150.0; }, 904, 1140040},
    PlateRefusal{"PressureDropTooLow", [](PlateExchangerRequest& r) { r.MaxPressureDrop = 1.0; }, 905, 1140050},
    PlateRefusal{"EfficiencyTooHigh", [](PlateExchangerRequest& r) { r.MinEfficiency = 99.0; }, 906, 1140060}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RecoveryStatusTest, RatingLimitCodesAndCodesWithoutText)
{
    EXPECT_EQ(RecoveryStatus::PlateTextId(1001), 1140230);
    EXPECT_EQ(RecoveryStatus::PlateTextId(1012), 1140340);
    EXPECT_EQ(RecoveryStatus::PlateTextId(923), 0);
    EXPECT_EQ(RecoveryStatus::WheelTextId(100), 1140350);
    EXPECT_EQ(RecoveryStatus::WheelTextId(108), 1140430);
    EXPECT_EQ(RecoveryStatus::WheelTextId(109), 1141500);
    EXPECT_EQ(RecoveryStatus::WheelTextId(201), 1142000);
    EXPECT_EQ(RecoveryStatus::WheelTextId(150), 0);
}

TEST(RotaryWheelEngineTest, AnswersTheThreeSmallestCompliantWheels)
{
    RotaryWheelEngine engine;
    const int count = engine.Calculate(WinterWheel());
    ASSERT_GE(count, 1);
    ASSERT_LE(count, 3);
    const auto& s = engine.Solutions();
    for (size_t i = 0; i < s.size(); ++i) {
        EXPECT_GE(s[i].EcodesignEfficiency, 73.0);
        EXPECT_LE(s[i].SupplyPressureDrop, 250.0);
        EXPECT_LE(s[i].WheelDiameter, 2500.0);
        EXPECT_EQ(static_cast<int>(s[i].WheelDiameter) % 100, 0);
        EXPECT_EQ(s[i].SolutionCode, static_cast<int>(s[i].WheelDiameter / 100.0 - 4.0));
        EXPECT_GT(s[i].CasingSize, s[i].WheelDiameter);
        if (i > 0) {
            EXPECT_GT(s[i].WheelDiameter, s[i - 1].WheelDiameter);
            EXPECT_GT(s[i].Price, s[i - 1].Price);
        }
    }
}

TEST(RotaryWheelEngineTest, AnImposedDiameterCodeGivesThatWheel)
{
    WheelRequest r = WinterWheel();
    r.DiameterCode = 18;   // (18 + 4) × 100 = 2200 mm
    RotaryWheelEngine engine;
    ASSERT_EQ(engine.Calculate(r), 1);
    EXPECT_DOUBLE_EQ(engine.Solutions().front().WheelDiameter, 2200.0);
}

struct WheelRefusal
{
    const char* name;
    void (*change)(WheelRequest&);
    int code;
};

class WheelRefusalTest : public ::testing::TestWithParam<WheelRefusal> {};

TEST_P(WheelRefusalTest, AnswersTheStatusWithAText)
{
    WheelRequest r = WinterWheel();
    GetParam().change(r);
    RotaryWheelEngine engine;
    EXPECT_EQ(engine.Calculate(r), GetParam().code);
    EXPECT_GT(RecoveryStatus::WheelTextId(GetParam().code), 0);
}

INSTANTIATE_TEST_SUITE_P(Refusals, WheelRefusalTest, ::testing::Values(
    WheelRefusal{"NoFlow", [](WheelRequest& r) { r.OutdoorAirFlow = 0.0; }, 100},
    WheelRefusal{"EqualTemperatures", [](WheelRequest& r) { r.ExhaustTemperature = r.OutdoorTemperature; }, 101},
    WheelRefusal{"PressureDropZero", [](WheelRequest& r) { r.MaxPressureDrop = 0.0; }, 102},
    WheelRefusal{"PressureDropAbove450", [](WheelRequest& r) { r.MaxPressureDrop = 451.0; }, 102},
    WheelRefusal{"SmallerThanTheSmallestWheel", [](WheelRequest& r) { r.MaxWheelSize = 400.0; }, 103},
    WheelRefusal{"NoWheelWithinThePressureDrop", [](WheelRequest& r) { r.MaxWheelSize = 800.0; }, 104},
    WheelRefusal{"EfficiencyTooHigh", [](WheelRequest& r) { r.MinEfficiency = 99.0; }, 105},
    WheelRefusal{"UnknownRotor", [](WheelRequest& r) { r.RotorType = 3; }, 109}),
    [](const auto& info) { return std::string(info.param.name); });
