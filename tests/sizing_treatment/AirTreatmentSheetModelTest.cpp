// The air-treatment sheet's working copy: flow coupling, temperature-or-power pairs, reset,
// checks, and writing the unit only on a checked Apply.
#include "offer/COffer.h"
#include "sections/coils/AppCoilRatingEngine.h"
#include "sizing/AirTreatmentSheetModel.h"
#include "sizing/SizingInputValidator.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

using Flow = AirTreatmentSheetModel::Flow;
using Pair = AirTreatmentSheetModel::Pair;

// The supply flow has to be set before Reset, because Reset derives the outdoor flows from it.
AirTreatmentSheetModel WithSupply(double supply)
{
    AirTreatmentSheetModel model;
    model.SetSupplyFlow(supply);
    model.Reset();
    return model;
}

struct CouplingCase
{
    const char* name;
    Flow edited;
    // Must point at the flow that edited names: the test writes through this pointer and then
    // reports that flow as the one typed.
    double TreatmentInput::*field;
};

void PrintTo(const CouplingCase& c, std::ostream* os) { *os << (c.name ? c.name : "null"); }

class FlowCouplingTest : public ::testing::TestWithParam<CouplingCase> {};

TEST_P(FlowCouplingTest, OutdoorAndRecirculatedMakeUpTheTruncatedSupplyInBothSeasons)
{
    // 3000 typed in one flow of a unit supplying 5000.7 m³/h: the other flow of that season
    // becomes 2000 (or 3000 for the outdoor one), and the other season follows.
    AirTreatmentSheetModel model = WithSupply(5000.7);
    // A reference into the model's own working copy, so the values CoupleFlows writes are read
    // back through it below.
    TreatmentInput& s = model.Values().states;
    const bool outdoor = GetParam().edited == Flow::WinterOutdoor || GetParam().edited == Flow::SummerOutdoor;
    // The value is stored before CoupleFlows is called, which is told only which flow was edited
    // and takes the number from the model.
    s.*GetParam().field = 3000.0;
    model.CoupleFlows(GetParam().edited);
    const double out = outdoor ? 3000.0 : 2000.0;
    EXPECT_DOUBLE_EQ(s.portInvEsterna, out);
    EXPECT_DOUBLE_EQ(s.portEstEsterna, out);
    // The two flows of a season add up to 5000, not 5000.7: the supply is cut to whole m³/h, where
    // rounding would give 5001.
    EXPECT_DOUBLE_EQ(s.portInvRicir, 5000.0 - out);
    EXPECT_DOUBLE_EQ(s.portEstRicir, 5000.0 - out);
}

INSTANTIATE_TEST_SUITE_P(EachFlow, FlowCouplingTest,
                         ::testing::Values(CouplingCase{"WinterOutdoor", Flow::WinterOutdoor, &TreatmentInput::portInvEsterna},
                                           CouplingCase{"WinterRecirculated", Flow::WinterRecirculated, &TreatmentInput::portInvRicir},
                                           CouplingCase{"SummerOutdoor", Flow::SummerOutdoor, &TreatmentInput::portEstEsterna},
                                           CouplingCase{"SummerRecirculated", Flow::SummerRecirculated, &TreatmentInput::portEstRicir}),
                         [](const auto& info) { return std::string(info.param.name); });

// With a return part, supply and return air are separate flows, so typing 3000 for winter outdoors
// must leave the rest as Reset made it: 5000 for summer outdoors and 0 recirculated.
TEST(AirTreatmentSheetModelTest, FlowsOfAUnitWithReturnPartAreNotCoupled)
{
    AirTreatmentSheetModel model = WithSupply(5000.0);
    model.SetReturnPart(true);
    model.Values().states.portInvEsterna = 3000.0;
    model.CoupleFlows(Flow::WinterOutdoor);
    EXPECT_DOUBLE_EQ(model.Values().states.portEstEsterna, 5000.0);
    EXPECT_DOUBLE_EQ(model.Values().states.portInvRicir, 0.0);
}

TEST(AirTreatmentSheetModelTest, EditingTemperatureOrPowerClearsTheOtherOfThePair)
{
    AirTreatmentSheetModel model;
    AirTreatmentValues& v = model.Values();
    v.tempPost = 22.0;
    v.potPost = 12.0;   // just typed
    // The flag says which of the pair was typed: true for the power, so the temperature is
    // cleared. The result tells whether there was something to clear.
    EXPECT_TRUE(model.ClearOther(Pair::WinterPost, true));
    EXPECT_DOUBLE_EQ(v.tempPost, 0.0);
    EXPECT_DOUBLE_EQ(v.potPost, 12.0);
    v.coolCoilTemp = 13.0;   // typed, power already 0
    // The temperature was typed and the power is already 0, so nothing changes and the answer is
    // false.
    EXPECT_FALSE(model.ClearOther(Pair::CoolCoil, false));
    v.heatCoilPower = 30.0;
    v.heatCoilTemp = 18.0;   // typed
    EXPECT_TRUE(model.ClearOther(Pair::HeatCoil, false));
    EXPECT_DOUBLE_EQ(v.heatCoilPower, 0.0);
}

// The whole supply, cut from 4200.9 to 4200, goes to the outdoor flow of both seasons and the
// winter recirculated flow becomes 0.
TEST(AirTreatmentSheetModelTest, ResetGivesTheDefaultDesignStates)
{
    AirTreatmentSheetModel model = WithSupply(4200.9);
    const TreatmentInput& s = model.Values().states;
    EXPECT_DOUBLE_EQ(s.tempInvEsterna, -5.0);
    EXPECT_DOUBLE_EQ(s.umInvEsterna, 80.0);
    EXPECT_DOUBLE_EQ(s.tempInvRicir, 20.0);
    EXPECT_DOUBLE_EQ(s.tempEstEsterna, 32.0);
    EXPECT_DOUBLE_EQ(s.tempEstRicir, 26.0);
    EXPECT_DOUBLE_EQ(s.portInvEsterna, 4200.0);
    EXPECT_DOUBLE_EQ(s.portEstEsterna, 4200.0);
    EXPECT_DOUBLE_EQ(s.portInvRicir, 0.0);
    EXPECT_DOUBLE_EQ(model.Values().humidifierX, 5.0);
}

struct RefusedCase
{
    const char* name;
    double TreatmentInput::*field;
    double value;
    const char* member;
    int textId;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << (c.name ? c.name : "null") << " " << c.value << " " << (c.member ? c.member : "null") << " " << c.textId; }

class ApplyRefusedTest : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(ApplyRefusedTest, LeavesTheUnitExactlyAsItWas)
{
    COffer unit;
    // The supply flow is entered before the reset, so that the treatment is reset for a unit that
    // already has one.
    unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Portata = 5000; });
    unit.ResetAirTreatment();
    // Taken after the reset and before Apply, so it holds exactly the values a refused Apply has
    // to leave alone.
    const COfferteRigheRowAccessor before = unit.Row();
    AirTreatmentSheetModel model = AirTreatmentSheetModel::FromUnit(unit, AppCoilRatingEngine::Instance());
    model.Values().states.tempInvEsterna = -10.0;   // a valid change that must not reach the unit
    model.Values().tempPost = 24.0;
    // The bad value always goes into a field other than the two changed above, so those two stay
    // valid and would reach the unit if Apply wrote value by value.
    model.Values().states.*GetParam().field = GetParam().value;
    const auto problem = model.Apply(unit);
    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(problem->field, QString::fromLatin1(GetParam().member));
    EXPECT_EQ(problem->textId, GetParam().textId);
    // The parentheses around the braces are needed: without them the preprocessor would take the
    // commas inside as separators of macro arguments.
    EXPECT_EQ(unit.GetWinterOutdoor(), (DesignAirState{before.tempinvesterna, before.uminvesterna, before.portinvesterna}));
    EXPECT_DOUBLE_EQ(unit.Row().tempPost, before.tempPost);
}

// 100.5 lies just above the humidity limit; the value 100.0 itself is accepted in
// ApplyWritesStatesAndOptions.
INSTANTIATE_TEST_SUITE_P(
    BadValues, ApplyRefusedTest,
    ::testing::Values(RefusedCase{"HumidityAbove100", &TreatmentInput::umEstEsterna, 100.5, "UMESTESTERNA",
                                  SizingInputValidator::kTextHumidityOutOfRange},
                      RefusedCase{"NegativeHumidity", &TreatmentInput::umInvRicir, -1.0, "UMINVRICIR",
                                  SizingInputValidator::kTextHumidityOutOfRange},
                      RefusedCase{"NegativeFlow", &TreatmentInput::portInvRicir, -10.0, "PORTINVRICIR",
                                  SizingInputValidator::kTextNegativeFlow}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AirTreatmentSheetModelTest, ApplyWritesStatesAndOptions)
{
    COffer unit;
    unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Portata = 5000; });
    unit.ResetAirTreatment();
    AirTreatmentSheetModel model = AirTreatmentSheetModel::FromUnit(unit, AppCoilRatingEngine::Instance());
    AirTreatmentValues& v = model.Values();
    v.states.tempInvEsterna = -10.0;
    v.states.umEstRicir = 100.0;   // limits included
    v.states.portEstRicir = 0.0;
    v.potPost = 15.0;
    v.calcoloPost = false;   // sized in summer: no summer check of a winter-sized coil
    v.verificaPost = true;
    ASSERT_FALSE(model.Apply(unit).has_value());
    // The check was switched on in the model, yet 0 is stored, because Apply drops it when the
    // post-heating coil is not sized in winter.
    EXPECT_EQ(unit.Row().VERIFICAPOST, 0);
    EXPECT_DOUBLE_EQ(unit.GetWinterOutdoor().dTemp, -10.0);
    EXPECT_DOUBLE_EQ(unit.GetSummerRecirculated().dHumidity, 100.0);
    EXPECT_DOUBLE_EQ(unit.Row().potPost, 15.0);
    EXPECT_EQ(unit.Row().CALCOLOPOST, 0);
}

TEST(AirTreatmentSheetModelTest, ChartShowsWinterRedSummerBlueThenTheMixingLines)
{
    AirTreatmentSheetModel model = WithSupply(5000.0);
    model.Values().states.portInvEsterna = 3000.0;
    model.Values().states.portInvRicir = 2000.0;
    // Carries the winter split of 3000 and 2000 over to summer, so that both seasons have a
    // mixture to draw.
    model.CoupleFlows(Flow::WinterOutdoor);
    // Only these two coils take part, which gives each season one point for the mixture and one
    // for its coil.
    model.Sections().preHeating = model.Sections().cooling = true;
    model.Values().heatCoilTemp = 18.0;
    model.Values().coolCoilTemp = 14.0;
    model.Values().calcoloRec = false;
    // The chart points and the winter line read below are results of this call, so all inputs have
    // to be set before it.
    model.Calculate();
    const PointList& points = model.ChartPoints();
    // Winter: mixture, heating; summer: mixture, cooling; then the four mixing-line points.
    ASSERT_EQ(points.size(), 8u);
    EXPECT_TRUE(points[0].winter && points[0].penUp && points[1].winter && !points[1].penUp);
    EXPECT_TRUE(!points[2].winter && points[2].penUp && !points[3].winter);
    // The mixing lines start here, running from the room at 20 °C to outdoors at -5 °C.
    EXPECT_DOUBLE_EQ(points[4].temp, 20.0);
    EXPECT_DOUBLE_EQ(points[5].temp, -5.0);
    // The winter mixture of 3000 m³/h at −5 °C and 2000 m³/h at 20 °C lies between them,
    // nearer the outdoor state (hand calculation: dry-air masses 3936 and 2380 kg/h with
    // v = 0.7621 and 0.8402 m³/kg give about 4.4 °C).
    EXPECT_GT(model.WinterLine().mixture.dTemp, 4.0);
    // The upper limit also tells the weighting apart: by volume the mixture would be (3000·(-5) +
    // 2000·20) / 5000 = 5.0 °C, while dry-air masses give about 4.4 °C.
    EXPECT_LT(model.WinterLine().mixture.dTemp, 5.0);
    // Volume flows are simply added, 3000 + 2000, although the temperature is weighted by mass.
    EXPECT_DOUBLE_EQ(model.WinterLine().mixture.dAirFlow, 5000.0);
}

} // namespace
