// The rating driver of the water coils against a scripted engine: the input check, the circuit
// search, the geometry choice by cost, the rater's failures and warnings, the row limit, the
// size-class derating and the bounded winter flow reduction, with the coil rules' worked values.
#include "ScriptedCoilEngine.h"

#include "makers/coil/CoilFillingRules.h"
#include "sections/coils/CoilGeometryLists.h"
#include "sections/coils/CBatteriaSect.h"
#include "sections/coils/WaterCoilRating.h"
#include "sections/core/SectionKind.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

// TipoPotenza says how requiredValue is read: 1 is a capacity, 2 an outlet temperature in °C, 3 a
// number of rows. A test that changes the one has to set the other to match, or 14.0 meant as °C
// would be taken as 14 rows.
constexpr int kTargetOutletTemp = 2;
constexpr int kTargetRows = 3;

// The valid starting point of the tests. It has to pass the input check as it stands, so that a
// refusal can come from nothing but the field a test changes. The values keep the cooling order:
// liquid 7 to 12 °C, target 14 °C, inlet air 32 °C.
CoilRatingRequest CoolingRequest()
{
    CoilRatingRequest q;
    q.policy = CoilKindPolicy::ForKind(kCoolingCoil);
    q.row.Tgin = 32.0;
    q.row.Umgin = 50.0;
    q.row.Tlin = 7.0;
    q.row.Tlout = 12.0;
    q.row.TipoBatt = CoilGeometryLists::kP60;
    q.row.PassoAlette = 2.5;
    // With 0 the geometry set in TipoBatt is the one rated; the tests of the choice by cost set 1.
    q.row.TIPOSELEZIONE = 0;
    q.row.BASE = 1200;
    q.row.ALT = 1200;
    q.row.CIRCUITIDPMAX = 35.0;
    q.row.TipoPotenza = kTargetOutletTemp;
    q.requiredValue = 14.0;
    q.airFlow = 10000.0;
    q.faceVelocity = 2.0;
    return q;
}

// Keeps the coil, face size and air flow of the cooling request and turns the temperature order
// round: the target of 25 °C lies above the inlet of -5 °C, and the liquid falls from 80 to 70 °C.
CoilRatingRequest HeatingRequest()
{
    CoilRatingRequest q = CoolingRequest();
    q.policy = CoilKindPolicy::ForKind(kHeatingCoil);
    q.row.Tgin = -5.0;
    q.row.Tlin = 80.0;
    q.row.Tlout = 70.0;
    q.requiredValue = 25.0;
    return q;
}

// Overwrites the whole result and returns 1, the rater's success. A script that wants a different
// field or an error code has to set it after this call, and returns 0 itself when it plays a
// failure or a warning.
int Answer(CoilRatingResults& r, const CoilRatingResults& with) { r = with; return 1; }

} // namespace

// --- input check -------------------------------------------------------------------------------

struct InputCase
{
    const char* name;
    bool heating;
    // Applied to a valid request, so a case states just what it breaks.
    std::function<void(CoilRatingRequest&)> change;
    int expected;   // text id
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter. Without it the
// struct would be dumped as raw bytes, pointer values included, which differ from run to run. The
// null test is needed because streaming a null char pointer is undefined.
void PrintTo(const InputCase& c, std::ostream* os) { *os << (c.name ? c.name : "null") << " " << c.heating << " " << c.expected; }

class InputCheckTest : public ::testing::TestWithParam<InputCase> {};

// The engine would answer with a complete coil if it were asked, so Refused can come from the
// check alone, and the empty call list proves that no rating was started. The size is asserted
// before messages[0] is read, as an empty list would make that access undefined.
TEST_P(InputCheckTest, RefusesBeforeAnyRating)
{
    CoilRatingRequest q = GetParam().heating ? HeatingRequest() : CoolingRequest();
    GetParam().change(q);
    ScriptedCoilEngine engine([](const CoilRatingInput&, CoilRatingResults& r, int) { return Answer(r, CompleteResults(4, 900)); });
    const CoilRatingOutcome outcome = WaterCoilRating(engine).Rate(q);
    EXPECT_EQ(outcome.status, CoilRatingOutcome::Status::Refused);
    ASSERT_EQ(outcome.messages.size(), 1u);
    EXPECT_EQ(outcome.messages[0].textId, GetParam().expected);
    EXPECT_TRUE(engine.calls.empty());
}

// Most values lie just past their bound: a cooling target of 33 °C against air at 32 °C, a liquid
// outlet of 6 °C against an inlet of 7 °C, 13 rows against twelve. The heating cases mirror the
// order, so -6 °C fails below air at -5 °C. The names become part of the test names and must be
// unique, with letters and digits only.
INSTANTIATE_TEST_SUITE_P(Messages, InputCheckTest, ::testing::Values(
    InputCase{"InletBelowDesignLimit", false, [](CoilRatingRequest& q) { q.row.Tgin = -41.0; }, WaterCoilRating::kTextOutsideLimits},
    InputCase{"NoPressureDropLimit", false, [](CoilRatingRequest& q) { q.row.CIRCUITIDPMAX = 0.0; }, WaterCoilRating::kTextNoPressureDrop},
    InputCase{"GlycolAbove50", false, [](CoilRatingRequest& q) { q.row.PercGlicole = 55.0; }, WaterCoilRating::kTextGlycolAbove50},
    InputCase{"ZeroAirFlow", false, [](CoilRatingRequest& q) { q.airFlow = 0.0; }, WaterCoilRating::kTextNoAirFlow},
    InputCase{"CoolingTargetAboveInlet", false, [](CoilRatingRequest& q) { q.requiredValue = 33.0; }, WaterCoilRating::kTextTemperatures},
    InputCase{"CrossingLiquidTemperatures", false, [](CoilRatingRequest& q) { q.row.Tlout = 6.0; }, WaterCoilRating::kTextLiquidTemperatures},
    InputCase{"HotInletWithoutFan", false, [](CoilRatingRequest& q) { q.row.Tgin = 61.0; q.requiredValue = 40.0; }, WaterCoilRating::kTextHotInletNoFan},
    InputCase{"HeatingTargetBelowInlet", true, [](CoilRatingRequest& q) { q.requiredValue = -6.0; }, WaterCoilRating::kTextTemperatures},
    InputCase{"HeatingOutletAbove60WithoutFan", true, [](CoilRatingRequest& q) { q.requiredValue = 62.0; }, WaterCoilRating::kTextHotOutletNoFan},
    InputCase{"HeatingLiquidOutletAboveInlet", true, [](CoilRatingRequest& q) { q.row.Tlout = 85.0; }, WaterCoilRating::kTextLiquidTemperatures},
    InputCase{"RowsAboveTwelve", false, [](CoilRatingRequest& q) { q.row.TipoPotenza = kTargetRows; q.requiredValue = 13.0; }, WaterCoilRating::kTextRowsOutOfRange},
    InputCase{"PitchTheGeometryDoesNotOffer", false, [](CoilRatingRequest& q) { q.row.PassoAlette = 7.0; }, WaterCoilRating::kTextPitchNotOffered},
    InputCase{"TubeTheGeometryDoesNotOffer", false, [](CoilRatingRequest& q) { q.row.SELTUBO = CoilListItem::Pack(4, 1500); q.row.TipoBatt = CoilGeometryLists::kP3012; }, WaterCoilRating::kTextTubeNotOffered},
    InputCase{"LampRefused", false, [](CoilRatingRequest& q) { q.lampRefused = true; }, WaterCoilRating::kTextLampRefused}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HotWaterTubes, ThinCopperMovesToAThickerWallAbove120Degrees)
{
    CoilRatingRequest q = HeatingRequest();
    q.row.Tlin = 130.0;
    q.row.Tlout = 110.0;
    q.row.SELTUBO = CoilListItem::Pack(0, 400);
    // CheckInput also edits the row it is handed as second argument, so 0 means accepted but not
    // unchanged. At 130 °C the wall value 400 becomes 750 and TipoTubo follows it; a caller that
    // kept its own copy of the row would go on with the old tube.
    EXPECT_EQ(WaterCoilRating::CheckInput(q, q.row), 0);
    EXPECT_EQ(q.row.SELTUBO, CoilListItem::Pack(0, 750));
    EXPECT_EQ(q.row.TipoTubo, 2);
}

// --- circuit search ----------------------------------------------------------------------------

struct CircuitStart
{
    int geometry;
    double height;   // mm
    double rows;
    double expected;
};

void PrintTo(const CircuitStart& c, std::ostream* os) { *os << c.geometry << " " << c.height << " " << c.rows << " " << c.expected; }

class CircuitStartTest : public ::testing::TestWithParam<CircuitStart> {};

// Eight rows give the same 40 circuits as four because the divisor grows from 2 to 4 with the
// rows. The P40 case is the one with a fraction: 900 x 5 / 40 / 2 is 56.25 and must come back as
// 56.
TEST_P(CircuitStartTest, HeightTimesRowsOverPitchAndDivisor)
{
    const CircuitStart& c = GetParam();
    EXPECT_DOUBLE_EQ(WaterCoilRating::FirstSearchCircuits(c.geometry, c.height, c.rows), c.expected);
}

// hand calculations: whole(1200 x 4 / 60 / 2) = 40; whole(1200 x 8 / 60 / 4) = 40;
// whole(1000 x 3 / 30 / 2) = 50 on P3012; whole(900 x 5 / 40 / 2) = 56 on P40
INSTANTIATE_TEST_SUITE_P(WorkedValues, CircuitStartTest, ::testing::Values(
    CircuitStart{CoilGeometryLists::kP60, 1200.0, 4.0, 40.0}, CircuitStart{CoilGeometryLists::kP60, 1200.0, 8.0, 40.0},
    CircuitStart{CoilGeometryLists::kP3012, 1000.0, 3.0, 50.0}, CircuitStart{CoilGeometryLists::kP40, 900.0, 5.0, 56.0}));

class CircuitSearchTest : public ::testing::Test
{
protected:
    // Rows target, automatic circuits, a finned height whose first circuits value is 10.
    CoilRatingRequest RowsRequest() const
    {
        CoilRatingRequest q = CoolingRequest();
        q.row.TipoPotenza = kTargetRows;
        q.row.ALT = 300;
        q.requiredValue = 4.0;   // whole(300 x 4 / 60 / 2) = 10
        return q;
    }
    // One entry for each engine call in call order, so a test compares the whole path of the
    // search and not just where it ends.
    static std::vector<double> Circuits(const ScriptedCoilEngine& engine)
    {
        std::vector<double> circuits;
        for (const CoilRatingInput& in : engine.calls)
            circuits.push_back(in.circuits);
        return circuits;
    }
};

// The scripted drop is the same at every call, so it is not a rising drop that ends the halving
// after 1.25. The search then goes back up one step and rates 2.5 again, so the last call belongs
// to the accepted circuits. Halved values are not rounded to whole circuits.
TEST_F(CircuitSearchTest, HalvesWhileBelowTheLimitThenDoublesOnce)
{
    ScriptedCoilEngine engine([](const CoilRatingInput&, CoilRatingResults& r, int) { return Answer(r, CompleteResults(4, 900)); });
    ASSERT_TRUE(WaterCoilRating(engine).Rate(RowsRequest()).IsAccepted());
    EXPECT_EQ(Circuits(engine), (std::vector<double>{10.0, 5.0, 2.5, 1.25, 2.5}));
    // The first search call goes out without the 35 kPa of the request: the search compares the
    // returned drop with the limit itself.
    EXPECT_DOUBLE_EQ(engine.calls.front().liquidDpMax, 0.0);
}

// The second answer is 50 kPa as well, yet the search neither doubles to 40 nor refuses the coil.
// One step up is the bound on this side, which keeps a drop that never improves from driving the
// circuits up without end.
TEST_F(CircuitSearchTest, AFirstRatingAboveTheLimitDoublesOnceAndStops)
{
    ScriptedCoilEngine engine([](const CoilRatingInput&, CoilRatingResults& r, int) {
        CoilRatingResults answer = CompleteResults(4, 900);
        answer.liquidPressureDrop = 50.0;   // above the 35 kPa limit
        return Answer(r, answer);
    });
    ASSERT_TRUE(WaterCoilRating(engine).Rate(RowsRequest()).IsAccepted());
    EXPECT_EQ(Circuits(engine), (std::vector<double>{10.0, 20.0}));
}

// --- geometry choice by cost -------------------------------------------------------------------

struct ChoiceCase
{
    const char* name;
    double p3012, p60, p40;   // costs
    // The row count of the P40 answer alone; the other two geometries answer with 6 rows, well
    // inside the limit.
    double p40Rows;
    int expected;             // geometry code
};

void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << (c.name ? c.name : "null") << " " << c.p3012 << " " << c.p60 << " " << c.p40; }

class GeometryChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(GeometryChoiceTest, CheapestOfTheThreeWithinTwelveRows)
{
    const ChoiceCase& c = GetParam();
    // The case is captured by value, and the answer depends on the geometry code alone, so the
    // order in which the geometries are tried cannot change the winner except in a tie.
    ScriptedCoilEngine engine([c](const CoilRatingInput& in, CoilRatingResults& r, int) {
        const int g = static_cast<int>(in.geometryCode);
        const double cost = g == CoilGeometryLists::kP3012 ? c.p3012 : g == CoilGeometryLists::kP60 ? c.p60 : c.p40;
        return Answer(r, CompleteResults(CoilGeometryLists::IsP40(g) ? c.p40Rows : 6.0, cost));
    });
    CoilRatingRequest q = CoolingRequest();
    q.row.TIPOSELEZIONE = 1;
    const CoilRatingOutcome outcome = WaterCoilRating(engine).Rate(q);
    ASSERT_TRUE(outcome.IsAccepted());
    EXPECT_EQ(outcome.row.TipoBatt, c.expected);
    // One rating for each geometry: the winner's results are kept and it is not rated a second
    // time.
    EXPECT_EQ(engine.calls.size(), 3u);
    EXPECT_EQ(engine.calls[0].finPitch, 2.5);   // the cooling coil starts from 2.5 mm
}

// In the first case P40 is cheapest at 800 but its 14 rows put it out, leaving 850 for P60 against
// 900 for P3012. With 10 rows the same 800 wins. In the tie at 850 the P3012 coil is kept.
INSTANTIATE_TEST_SUITE_P(WorkedValues, GeometryChoiceTest, ::testing::Values(
    ChoiceCase{"P40WithFourteenRowsLosesToP60", 900, 850, 800, 14, CoilGeometryLists::kP60},
    ChoiceCase{"CheaperP40WithinTwelveRowsWins", 900, 850, 800, 10, CoilGeometryLists::kP40},
    ChoiceCase{"TieOfP3012AndP60TakesP3012", 850, 850, 900, 6, CoilGeometryLists::kP3012}),
    [](const auto& info) { return std::string(info.param.name); });

// Each geometry fails with the same code, and the outcome carries one message, not three. Code
// 7200 maps to text 47440 and asks for the velocity limits to be shown with it.
TEST(GeometryChoice, AllThreeFailingReportsTheLastFailure)
{
    ScriptedCoilEngine engine([](const CoilRatingInput&, CoilRatingResults& r, int) {
        r.errorCode = 7200.0;
        return 0;
    });
    CoilRatingRequest q = CoolingRequest();
    q.row.TIPOSELEZIONE = 1;
    const CoilRatingOutcome outcome = WaterCoilRating(engine).Rate(q);
    EXPECT_EQ(outcome.status, CoilRatingOutcome::Status::Failed);
    ASSERT_EQ(outcome.messages.size(), 1u);
    EXPECT_EQ(outcome.messages[0].textId, 47440);
    EXPECT_TRUE(outcome.messages[0].withVelocityLimits);
}

// A geometry whose liquid drop stays above the limit (2008) cannot win the choice, even when it
// is the cheapest; when every geometry stays above it, the choice fails and says why.
TEST(GeometryChoice, AGeometryAboveTheLiquidDropLimitCannotWin)
{
    const auto answer = [](bool p3012Over, bool othersOver) {
        // The inner lambda copies both flags, because it is called after the outer one has
        // returned. The results are filled before code 2008 is set, so a geometry above the limit
        // still has a cost: at 700 against 900 P3012 would win if cost alone decided.
        return [=](const CoilRatingInput& in, CoilRatingResults& r, int) {
            const bool p3012 = static_cast<int>(in.geometryCode) == CoilGeometryLists::kP3012;
            Answer(r, CompleteResults(4, p3012 ? 700 : 900));
            if (p3012 ? p3012Over : othersOver) {
                r.errorCode = 2008.0;
                return 0;
            }
            return 1;
        };
    };
    CoilRatingRequest q = HeatingRequest();
    q.row.TIPOSELEZIONE = 1;
    ScriptedCoilEngine cheapestOver(answer(true, false));
    const CoilRatingOutcome kept = WaterCoilRating(cheapestOver).Rate(q);
    ASSERT_TRUE(kept.IsAccepted());
    EXPECT_NE(kept.row.TipoBatt, CoilGeometryLists::kP3012);
    // A geometry that dropped out leaves no message behind once another one has won; the user
    // would otherwise read a warning about a coil that was not chosen.
    EXPECT_TRUE(kept.messages.empty());

    ScriptedCoilEngine allOver(answer(true, true));
    const CoilRatingOutcome refused = WaterCoilRating(allOver).Rate(q);
    EXPECT_EQ(refused.status, CoilRatingOutcome::Status::Failed);
    ASSERT_EQ(refused.messages.size(), 1u);
    EXPECT_EQ(refused.messages[0].textId, WaterCoilRating::kTextDropAboveLimit);
    // The engine did return 4 rows, but a failed choice must not carry them into the row, where
    // they would look like a rated coil.
    EXPECT_EQ(refused.row.Ranghi, 0);
}

// Rows come in whole steps: a coil that exceeds its target by more than the margin is accepted
// and the user is told; within the margin, or with the rows given, nothing is said.
struct SetPointCase
{
    const char* name;
    int target;
    double percentage;   // result 12
    bool told;
};

class SetPointMarginTest : public ::testing::TestWithParam<SetPointCase> {};

// The message is expected in two places, as sectionMessage and in the message list, and the coil
// stays accepted in both cases. The percentage reaches the product even when nothing is said, so
// it can be shown without a warning.
TEST_P(SetPointMarginTest, ACoilWellAboveItsTargetIsToldOf)
{
    const SetPointCase& c = GetParam();
    ScriptedCoilEngine engine([c](const CoilRatingInput&, CoilRatingResults& r, int) {
        Answer(r, CompleteResults(3, 900));
        r.rowsPercentage = c.percentage;
        return 1;
    });
    CoilRatingRequest q = HeatingRequest();
    q.row.TipoPotenza = static_cast<short>(c.target);
    q.requiredValue = c.target == kTargetRows ? 3.0 : 25.0;
    const CoilRatingOutcome outcome = WaterCoilRating(engine).Rate(q);
    ASSERT_TRUE(outcome.IsAccepted());
    EXPECT_EQ(outcome.sectionMessage == WaterCoilRating::kTextAboveSetPoint, c.told);
    EXPECT_EQ(outcome.messages.size(), c.told ? 1u : 0u);
    EXPECT_DOUBLE_EQ(outcome.product.PercentualeRanghi, c.percentage);
}

// The cases bracket the margin without naming it: 8 % stays silent, 15 % is told. A change of the
// margin between these two values would not be noticed here.
INSTANTIATE_TEST_SUITE_P(Margins, SetPointMarginTest, ::testing::Values(
    SetPointCase{"OutletTargetExceededBy37Percent", kTargetOutletTemp, 37.0, true},
    SetPointCase{"OutletTargetWithinTheMargin", kTargetOutletTemp, 8.0, false},
    SetPointCase{"CapacityTargetExceeded", 1, 15.0, true},
    SetPointCase{"RowsGivenSayNothing", kTargetRows, 0.0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// --- the rater's answer ------------------------------------------------------------------------

TEST(RaterAnswer, AFailureWithoutResultsIsNoRating)
{
    ScriptedCoilEngine engine([](const CoilRatingInput&, CoilRatingResults& r, int) {
        r.errorCode = 0.0;   // a zero return with code 0 but nothing rated
        return 0;
    });
    const CoilRatingOutcome outcome = WaterCoilRating(engine).Rate(CoolingRequest());
    EXPECT_EQ(outcome.status, CoilRatingOutcome::Status::Failed);
    EXPECT_EQ(outcome.messages.size(), 1u);
}

// With the geometry given, 2008 is a warning: the coil and its 4 rows are kept and the message
// goes along, although the engine returned 0. In the choice by cost the same code rules a geometry
// out.
TEST(RaterAnswer, PressureDropWarning2008StandsWithItsMessage)
{
    ScriptedCoilEngine engine([](const CoilRatingInput&, CoilRatingResults& r, int) {
        Answer(r, CompleteResults(4, 900));
        r.errorCode = 2008.0;
        return 0;
    });
    const CoilRatingOutcome outcome = WaterCoilRating(engine).Rate(CoolingRequest());
    EXPECT_TRUE(outcome.IsAccepted());
    EXPECT_EQ(outcome.messages.size(), 1u);
    EXPECT_EQ(outcome.row.Ranghi, 4);
}

// The engine reports success here, so the limit of twelve rows is kept on the rating side and not
// left to the engine.
TEST(RaterAnswer, MoreThanTwelveRowsIsRefusedNotCopiedAsValid)
{
    ScriptedCoilEngine engine([](const CoilRatingInput&, CoilRatingResults& r, int) { return Answer(r, CompleteResults(13, 900)); });
    const CoilRatingOutcome outcome = WaterCoilRating(engine).Rate(CoolingRequest());
    EXPECT_EQ(outcome.status, CoilRatingOutcome::Status::Failed);
    ASSERT_EQ(outcome.messages.size(), 1u);
    EXPECT_EQ(outcome.messages[0].textId, WaterCoilRating::kTextTooManyRows);
}

// The row gets the replaced size in both the connection and the designation, while the product
// keeps the engine's own text. Code that compares the two has to expect them to differ.
TEST(RaterAnswer, HalfInchConnectionBecomesThreeQuarters)
{
    ScriptedCoilEngine engine([](const CoilRatingInput&, CoilRatingResults& r, int) {
        Answer(r, CompleteResults(4, 900));
        r.connectionSize = QStringLiteral("\u00BD\"");
        r.designation = QStringLiteral("P60 4R \u00BD\"");
        return 1;
    });
    const CoilRatingOutcome outcome = WaterCoilRating(engine).Rate(CoolingRequest());
    ASSERT_TRUE(outcome.IsAccepted());
    EXPECT_EQ(outcome.row.COLLIN, QStringLiteral("3/4\""));
    EXPECT_EQ(outcome.row.Sigla, QStringLiteral("P60 4R 3/4\""));
    EXPECT_EQ(outcome.product.COLLOUT, QStringLiteral("\u00BD\""));
}

TEST(RaterAnswer, AirFlowIsScaledBySitePressureAndSplitAbove2400)
{
    ScriptedCoilEngine engine([](const CoilRatingInput&, CoilRatingResults& r, int) { return Answer(r, CompleteResults(4, 900)); });
    CoilRatingRequest q = CoolingRequest();
    // Above 2400 mm the height is shared by two equal coils. The engine rates one of them, with
    // half the height and half the 10000 m³/h, and NBatt records that there are two.
    q.row.ALT = 2500;
    q.sitePressure = 90000.0;
    const CoilRatingOutcome outcome = WaterCoilRating(engine).Rate(q);
    ASSERT_TRUE(outcome.IsAccepted());
    // hand calculation: 5000 m³/h x (90000 / 84134.05) / 1.20433 = 4441.1 m³/h, 1250 mm, two coils
    EXPECT_NEAR(engine.calls[0].airFlow, 4441.1, 0.1);
    EXPECT_DOUBLE_EQ(engine.calls[0].finnedHeight, 1250.0);
    EXPECT_EQ(outcome.row.NBatt, 2);
}

// --- size class 2 ------------------------------------------------------------------------------

TEST(SizeClassDerating, HeatingCoilWithGivenFlowLowersCapacityAndRecomputesTheOutlet)
{
    CoilSectionRow row;
    row.Potenza = 10000;
    row.DpLiq = 20.0;
    row.PortataLiq = 1000.0;
    row.TipoPortLiq = 1;
    row.Tlin = 80.0;
    WaterCoilRating::ApplySizeClassDerating(*CoilKindPolicy::ForKind(kHeatingCoil), row);
    EXPECT_EQ(row.Potenza, 9600);
    EXPECT_DOUBLE_EQ(row.DpLiq, 20.0 * 0.9865);
    EXPECT_DOUBLE_EQ(row.TLOUT1, 80.0 - 9600.0 / (1000.0 * 0.967));
}

// Here the outlet is the given value, so the flow takes the loss in the same proportion as the
// capacity: both are multiplied by 0.9705.
TEST(SizeClassDerating, CoolingCoilWithGivenOutletLowersTheFlow)
{
    CoilSectionRow row;
    row.Potenza = 10000;
    row.PortataLiq = 1000.0;
    row.TipoPortLiq = 0;
    WaterCoilRating::ApplySizeClassDerating(*CoilKindPolicy::ForKind(kCoolingCoil), row);
    EXPECT_EQ(row.Potenza, 9705);
    EXPECT_DOUBLE_EQ(row.PortataLiq, 970.5);
}

// --- winter flow reduction ---------------------------------------------------------------------

class WinterLoopTest : public ::testing::Test
{
protected:
    // The loop starts from a coil that is already rated: rows, circuits and liquid flow are set,
    // and the flow is what it then lowers. The liquid inlet of 45 °C makes the cooling coil heat
    // in winter.
    CoilRatingRequest RatedCooling() const
    {
        CoilRatingRequest q = CoolingRequest();
        q.row.Ranghi = 4;
        q.row.NCircuiti = 12;
        q.row.PortataLiq = 2000.0;
        q.row.Tlin = 45.0;
        return q;
    }
};

// Traced: 2000, 1800, 1620 and 1458 l/h give 23.0, 22.0, 21.1 and 20.29 °C. Now less than 1 K
// above the target, the flow falls by 1 % a step, and about 1401 l/h gives 20.003 °C, the first
// value within 20.05. Steps of 10 % to the end would overshoot to about 19.56 °C.
TEST_F(WinterLoopTest, ReducesTheFlowByTenThenOnePercentUntilWithinTheTarget)
{
    // The outlet falls 1 K for every 10 % less flow from 23 °C at 2000 l/h; the target is 20 °C.
    ScriptedCoilEngine engine([](const CoilRatingInput& in, CoilRatingResults& r, int) {
        Answer(r, CompleteResults(4, 900));
        r.airOutletTemp = 23.0 - (1.0 - in.liquidFlowLh / 2000.0) * 10.0;
        return 1;
    });
    const auto point = WaterCoilRating(engine).RateAtPoint(RatedCooling(), 5.0, 80.0, 20.0);
    ASSERT_TRUE(point.results);
    EXPECT_LE(*point.results->airOutletTemp, 20.05);
    EXPECT_EQ(point.message.textId, 0);
    EXPECT_DOUBLE_EQ(engine.calls[1].liquidFlowLh, 2000.0 * 0.9);   // 3 K above: 10 % less
    const CoilRatingInput& last = engine.calls.back();
    const CoilRatingInput& before = engine.calls[engine.calls.size() - 2];
    EXPECT_NEAR(last.liquidFlowLh / before.liquidFlowLh, 0.99, 1e-12);   // below 1 K: 1 % less
}

// The outlet stays at 30 °C whatever the flow, so nothing but the step limit can end the loop. The
// count includes the first rating at full flow, and the result is reported as a target not
// reached.
TEST_F(WinterLoopTest, StopsAfterFiftyRatingsWhenTheOutletDoesNotFall)
{
    ScriptedCoilEngine engine([](const CoilRatingInput&, CoilRatingResults& r, int) {
        Answer(r, CompleteResults(4, 900));
        r.airOutletTemp = 30.0;
        return 1;
    });
    const auto point = WaterCoilRating(engine).RateAtPoint(RatedCooling(), 25.0, 50.0, 20.0);
    EXPECT_EQ(engine.calls.size(), static_cast<size_t>(WaterCoilRating::kMaxWinterSteps));
    EXPECT_EQ(point.message.textId, WaterCoilRating::kTextTargetNotReached);
}

TEST_F(WinterLoopTest, AFailingRatingEndsTheLoopWithTheRatersMessage)
{
    ScriptedCoilEngine engine([](const CoilRatingInput&, CoilRatingResults& r, int call) {
        // The call index starts at 0, so the first rating succeeds at 30 °C, well above the target
        // of 20 °C, and sends the loop on to the second, which fails.
        if (call > 0) {
            r.errorCode = 4200.0;
            return 0;
        }
        Answer(r, CompleteResults(4, 900));
        r.airOutletTemp = 30.0;
        return 1;
    });
    const auto point = WaterCoilRating(engine).RateAtPoint(RatedCooling(), 25.0, 50.0, 20.0);
    // The good first rating is not handed back in place of the failed one: the caller gets no
    // results and the text for code 4200, and has to test results before reading them.
    EXPECT_FALSE(point.results);
    EXPECT_EQ(engine.calls.size(), 2u);
    EXPECT_EQ(point.message.textId, 47450);
}
