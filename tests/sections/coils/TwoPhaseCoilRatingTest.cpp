// The coil driver for the saturated-fluid coils against a scripted rater: the steam tube rules
// at the IF97 saturation states of 260 and 300 °C, the refrigerant and direct-expansion input
// checks, the fields of the request, the automatic geometry order and its ties, the bounded
// reruns while the condensing pressure crosses 1 bar, and the results kept with the coil.
#include "ScriptedCoilEngine.h"

#include "sections/coils/CoilGeometryLists.h"
#include "sections/coils/TwoPhaseCoilRules.h"
#include "sections/coils/WaterCoilRating.h"
#include "sections/core/SectionKind.h"

#include <gtest/gtest.h>

namespace {

constexpr int kTargetOutletTemp = 2;
constexpr int kR134a = 4;
constexpr int kSteelTube = 4;

CoilRatingRequest SteamRequest()
{
    CoilRatingRequest q;
    q.policy = CoilKindPolicy::ForKind(kCondensingCoil);
    q.row.TipoLiq = TwoPhaseCoilRules::kSteam;
    q.row.Tgin = -5.0;
    q.row.Umgin = 80.0;
    q.row.Tlin = 110.0;
    q.row.TipoBatt = CoilGeometryLists::kP60;
    q.row.TipoTubo = 1;   // copper 0.40 mm
    q.row.PassoAlette = 2.5;
    q.row.TIPOSELEZIONE = 0;
    q.row.BASE = 1200;
    q.row.ALT = 1200;
    q.row.TipoPotenza = kTargetOutletTemp;
    q.requiredValue = 25.0;
    q.airFlow = 10000.0;
    return q;
}

CoilRatingRequest DxRequest()
{
    CoilRatingRequest q = SteamRequest();
    q.policy = CoilKindPolicy::ForKind(kEvaporatingCoil);
    q.row.TipoLiq = kR134a;
    q.row.Tgin = 28.0;
    q.row.Umgin = 50.0;
    q.row.Tlin = 4.0;
    q.requiredValue = 14.0;
    q.twoPhase.TempCond = 50.0;
    q.twoPhase.Surrisc = 5.0;
    q.twoPhase.Sottoraff = 4.0;
    return q;
}

int TubeMaterial(const CoilSectionRow& row) { return CoilListItem{0, WaterCoilRating::TubeItem(row)}.Material(); }

int Answer(CoilRatingResults& r, const CoilRatingResults& with) { r = with; return 1; }

} // namespace

// --- input checks ---------------------------------------------------------------------------------

struct SteamTubeCase
{
    const char* name;
    double pressure;    // bar, 0 = given by the temperature
    double tlin;        // °C
    int refused;        // text id, 0 accepted
    int tubeMaterial;   // material of the tube the check leaves
};

void PrintTo(const SteamTubeCase& c, std::ostream* os)
{
    *os << c.name << ": " << c.pressure << " bar, " << c.tlin << " C";
}

class SteamTubeRulesTest : public ::testing::TestWithParam<SteamTubeCase> {};

// 46.92 bar and 85.88 bar are the saturation pressures of steam at 260 °C and 300 °C
// (IAPWS-IF97: 4.6923 MPa and 8.5879 MPa).
TEST_P(SteamTubeRulesTest, SteelAboveTwoHundredSixtyDegreesAndNothingAboveThreeHundred)
{
    const SteamTubeCase& c = GetParam();
    CoilRatingRequest q = SteamRequest();
    q.twoPhase.PressioneCond = c.pressure;
    q.row.Tlin = c.tlin;
    EXPECT_EQ(WaterCoilRating::CheckInput(q, q.row), c.refused);
    if (c.refused == 0) {
        EXPECT_EQ(TubeMaterial(q.row), c.tubeMaterial);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SteamTubeRulesTest, ::testing::Values(
    SteamTubeCase{"LowPressureCopperBecomesSteel", 0.0, 110.0, 0, kSteelTube},
    SteamTubeCase{"AtTwoHundredSixty", 46.92, 0.0, 0, kSteelTube},
    SteamTubeCase{"FiftyBar", 50.0, 0.0, 0, kSteelTube},
    SteamTubeCase{"AtThreeHundred", 85.88, 0.0, 0, kSteelTube},
    SteamTubeCase{"NinetyBarRefused", 90.0, 0.0, WaterCoilRating::kTextLiquidTemperatures, 0},
    SteamTubeCase{"AboveThreeHundredDegreesRefused", 0.0, 300.5, WaterCoilRating::kTextLiquidTemperatures, 0},
    SteamTubeCase{"NoSaturationGiven", 0.0, 0.0, TwoPhaseCoilRules::kTextNoSaturation, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SteamTubeRules, SteamOnTheSmallGeometryMovesToP60)
{
    CoilRatingRequest q = SteamRequest();
    q.row.TipoBatt = CoilGeometryLists::kP3012;
    ASSERT_EQ(WaterCoilRating::CheckInput(q, q.row), 0);
    EXPECT_EQ(q.row.TipoBatt, CoilGeometryLists::kP60);
    EXPECT_EQ(TubeMaterial(q.row), kSteelTube);
}

struct DxCheckCase
{
    const char* name;
    std::function<void(CoilRatingRequest&)> change;
    int refused;
};

void PrintTo(const DxCheckCase& c, std::ostream* os) { *os << c.name; }

class DxCheckTest : public ::testing::TestWithParam<DxCheckCase> {};

TEST_P(DxCheckTest, RefusedWithTheRightText)
{
    CoilRatingRequest q = DxRequest();
    GetParam().change(q);
    EXPECT_EQ(WaterCoilRating::CheckInput(q, q.row), GetParam().refused);
}

INSTANTIATE_TEST_SUITE_P(Cases, DxCheckTest, ::testing::Values(
    DxCheckCase{"Accepted", [](CoilRatingRequest&) {}, 0},
    DxCheckCase{"HotInlet", [](CoilRatingRequest& q) { q.row.Tgin = 60.0; q.requiredValue = 30.0; }, WaterCoilRating::kTextHotInletNoFan},
    DxCheckCase{"TargetAboveInlet", [](CoilRatingRequest& q) { q.requiredValue = 29.0; }, WaterCoilRating::kTextTemperatures},
    DxCheckCase{"EvaporatingAboveInlet", [](CoilRatingRequest& q) { q.row.Tlin = 29.0; }, WaterCoilRating::kTextTemperatures},
    DxCheckCase{"EvaporatingAboveTarget", [](CoilRatingRequest& q) { q.row.Tlin = 15.0; }, WaterCoilRating::kTextTemperatures},
    DxCheckCase{"EvaporatingAtCondensing", [](CoilRatingRequest& q) { q.twoPhase.TempCond = 4.0; }, WaterCoilRating::kTextLiquidTemperatures},
    DxCheckCase{"NoAirFlow", [](CoilRatingRequest& q) { q.airFlow = 0.0; }, WaterCoilRating::kTextNoAirFlow}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DxCheck, EvaporatingBelowZeroWidensTheFinPitchToThreeMillimetres)
{
    CoilRatingRequest q = DxRequest();
    q.row.Tlin = -2.0;
    q.row.PassoAlette = 2.0;
    ASSERT_EQ(WaterCoilRating::CheckInput(q, q.row), 0);
    EXPECT_DOUBLE_EQ(q.row.PassoAlette, 3.0);
    q.row.Tlin = 0.0;
    q.row.PassoAlette = 2.0;
    ASSERT_EQ(WaterCoilRating::CheckInput(q, q.row), 0);
    EXPECT_DOUBLE_EQ(q.row.PassoAlette, 2.0);
}

TEST(RefrigerantCondensing, AboveEightyDegreesOnTheWideGeometriesIsRefused)
{
    CoilRatingRequest q = SteamRequest();
    q.row.TipoLiq = kR134a;
    q.row.Tlin = 85.0;
    EXPECT_EQ(WaterCoilRating::CheckInput(q, q.row), WaterCoilRating::kTextLiquidTemperatures);
    q.row.TipoBatt = CoilGeometryLists::kP3012;
    q.row.TipoTubo = 1;
    EXPECT_EQ(WaterCoilRating::CheckInput(q, q.row), 0);
}

// --- request and results ----------------------------------------------------------------------------

TEST(TwoPhaseRequest, SaturationSideFieldsOfEachKind)
{
    CoilRatingRequest steam = SteamRequest();
    steam.twoPhase.NCimp = 6;
    const CoilRatingInput s = WaterCoilRating::BuildInput(steam, steam.row);
    EXPECT_DOUBLE_EQ(s.coilFamily, 3.0);
    EXPECT_DOUBLE_EQ(s.fluidCode, 9.0);
    EXPECT_DOUBLE_EQ(s.refrigerantTemp, 110.0);
    EXPECT_DOUBLE_EQ(s.condensingPressure, 0.0);
    EXPECT_DOUBLE_EQ(s.steamMode, 3.0);
    EXPECT_DOUBLE_EQ(s.circuits, 6.0);
    EXPECT_DOUBLE_EQ(s.liquidInletTemp, 0.0);
    const CoilRatingRequest dx = DxRequest();
    const CoilRatingInput d = WaterCoilRating::BuildInput(dx, dx.row);
    EXPECT_DOUBLE_EQ(d.coilFamily, 2.0);
    EXPECT_DOUBLE_EQ(d.fluidCode, 4.0);
    EXPECT_DOUBLE_EQ(d.evaporatingTemp, 4.0);
    EXPECT_DOUBLE_EQ(d.refrigerantTemp, 50.0);
    EXPECT_DOUBLE_EQ(d.superheat, 5.0);
    EXPECT_DOUBLE_EQ(d.subcooling, 4.0);
    EXPECT_DOUBLE_EQ(d.circuits, 0.0);
}

TEST(TwoPhaseResults, SteamCoilsAreDesignatedAsSteamCoilsAndTakeTheReturnedSaturation)
{
    const ScriptedCoilEngine engine([](const CoilRatingInput&, CoilRatingResults& r, int) {
        CoilRatingResults with = CompleteResults(2.0, 500.0);
        with.designation = QStringLiteral("AC P60-12 2R");
        with.condensingPressure = 1.4338;
        with.condensingTemp = 110.0;
        with.liquidMassFlowKgh = 16.0;
        with.connectionSizeInlet = QStringLiteral("1 1/2\"");
        return Answer(r, with);
    });
    const CoilRatingOutcome outcome = WaterCoilRating(engine).Rate(SteamRequest());
    ASSERT_TRUE(outcome.IsAccepted());
    EXPECT_EQ(outcome.row.Sigla, QStringLiteral("VAP P60-12 2R"));
    EXPECT_DOUBLE_EQ(outcome.twoPhase.PressioneCond, 1.43);
    EXPECT_DOUBLE_EQ(outcome.row.Tlin, 110.0);
    EXPECT_DOUBLE_EQ(outcome.row.PortataLiq, 16.0);
    EXPECT_EQ(outcome.row.COLLIN, QStringLiteral("1 1/2\""));
}

TEST(TwoPhaseResults, TheRerunWhileThePressureCrossesOneBarStops)
{
    // A rater that answers 1.5 bar to a request sent at or below 1 bar and 0.8 bar to one above.
    const ScriptedCoilEngine flipping([](const CoilRatingInput& in, CoilRatingResults& r, int) {
        CoilRatingResults with = CompleteResults(2.0, 500.0);
        with.condensingPressure = in.condensingPressure > 1.0 ? 0.8 : 1.5;
        return Answer(r, with);
    });
    const CoilRatingOutcome outcome = WaterCoilRating(flipping).Rate(SteamRequest());
    EXPECT_EQ(outcome.status, CoilRatingOutcome::Status::Failed);
    EXPECT_EQ(flipping.calls.size(), 1u + WaterCoilRating::kMaxPressureReruns);
    ASSERT_FALSE(outcome.messages.empty());
    EXPECT_EQ(outcome.messages.front().textId, WaterCoilRating::kTextPressureUnsettled);

    // A first run at 0.8 bar returning 1.5 bar is repeated once, in the high-pressure steam mode.
    CoilRatingRequest q = SteamRequest();
    q.twoPhase.PressioneCond = 0.8;
    const ScriptedCoilEngine settling([](const CoilRatingInput&, CoilRatingResults& r, int) {
        CoilRatingResults with = CompleteResults(2.0, 500.0);
        with.condensingPressure = 1.5;
        return Answer(r, with);
    });
    EXPECT_TRUE(WaterCoilRating(settling).Rate(q).IsAccepted());
    ASSERT_EQ(settling.calls.size(), 2u);
    EXPECT_DOUBLE_EQ(settling.calls[0].steamMode, 3.0);
    EXPECT_DOUBLE_EQ(settling.calls[1].steamMode, 1.0);
    EXPECT_DOUBLE_EQ(settling.calls[1].condensingPressure, 1.5);
}

// --- automatic geometry ------------------------------------------------------------------------------

struct OrderCase
{
    const char* name;
    bool steam;
    double p3012, p60, p40;   // costs
    int chosen;
};

void PrintTo(const OrderCase& c, std::ostream* os)
{
    *os << c.name << ": costs " << c.p3012 << "/" << c.p60 << "/" << c.p40;
}

class TwoPhaseGeometryChoiceTest : public ::testing::TestWithParam<OrderCase> {};

TEST_P(TwoPhaseGeometryChoiceTest, TheLastGeometryAgainstTheCheapestOfTheOthers)
{
    const OrderCase& c = GetParam();
    CoilRatingRequest q = c.steam ? SteamRequest() : DxRequest();
    q.row.TIPOSELEZIONE = 1;
    const ScriptedCoilEngine engine([&c](const CoilRatingInput& in, CoilRatingResults& r, int) {
        const int g = static_cast<int>(in.geometryCode);
        const double cost = g == CoilGeometryLists::kP3012 ? c.p3012 : g == CoilGeometryLists::kP60 ? c.p60 : c.p40;
        return Answer(r, CompleteResults(6.0, cost));
    });
    const CoilRatingOutcome outcome = WaterCoilRating(engine).Rate(q);
    ASSERT_FALSE(engine.calls.empty());
    EXPECT_TRUE(outcome.IsAccepted());
    EXPECT_EQ(outcome.row.TipoBatt, c.chosen);
    EXPECT_EQ(engine.calls.size(), c.steam ? 2u : 3u);
}

INSTANTIATE_TEST_SUITE_P(WorkedValues, TwoPhaseGeometryChoiceTest, ::testing::Values(
    OrderCase{"DxP40Cheapest", false, 900.0, 850.0, 800.0, CoilGeometryLists::kP40},
    OrderCase{"DxP40DearerThanP60", false, 900.0, 850.0, 880.0, CoilGeometryLists::kP60},
    OrderCase{"DxTiesGoToP40", false, 850.0, 850.0, 850.0, CoilGeometryLists::kP40},
    OrderCase{"DxP3012BeforeP60", false, 850.0, 850.0, 900.0, CoilGeometryLists::kP3012},
    OrderCase{"SteamTieGoesToP40", true, 0.0, 700.0, 700.0, CoilGeometryLists::kP40},
    OrderCase{"SteamP60Cheaper", true, 0.0, 650.0, 700.0, CoilGeometryLists::kP60}),
    [](const auto& info) { return std::string(info.param.name); });

// --- the rows warning of direct-expansion coils -------------------------------------------------------

struct DxRowsCase
{
    const char* name;
    int kind;
    int geometry;
    double rows;
    bool warned;   // text 30200 shown; the rating stands either way
};

class DxRowsWarningTest : public ::testing::TestWithParam<DxRowsCase> {};

TEST_P(DxRowsWarningTest, MoreThanEightRowsOnTheSmallGeometryAreReported)
{
    const DxRowsCase& c = GetParam();
    CoilRatingRequest q = DxRequest();
    q.policy = CoilKindPolicy::ForKind(c.kind);
    q.row.TipoBatt = static_cast<short>(c.geometry);
    if (c.kind == kCoolingCoil) {
        q.row.TipoLiq = 1;
        q.row.Tlin = 7.0;
        q.row.Tlout = 12.0;
    }
    const ScriptedCoilEngine engine(
        [&c](const CoilRatingInput&, CoilRatingResults& r, int) { return Answer(r, CompleteResults(c.rows, 700.0)); });
    const CoilRatingOutcome outcome = WaterCoilRating(engine).Rate(q);
    ASSERT_TRUE(outcome.IsAccepted());
    const bool warned = std::any_of(outcome.messages.begin(), outcome.messages.end(), [](const CoilRatingMessage& m) {
        return m.textId == WaterCoilRating::kTextTooManyRows;
    });
    EXPECT_EQ(warned, c.warned);
}

INSTANTIATE_TEST_SUITE_P(Cases, DxRowsWarningTest, ::testing::Values(
    DxRowsCase{"NineRowsOnP3012", kEvaporatingCoil, CoilGeometryLists::kP3012, 9.0, true},
    DxRowsCase{"EightRowsOnP3012", kEvaporatingCoil, CoilGeometryLists::kP3012, 8.0, false},
    DxRowsCase{"TenRowsOnP60", kEvaporatingCoil, CoilGeometryLists::kP60, 10.0, false},
    DxRowsCase{"WaterCoilTenRowsOnP3012", kCoolingCoil, CoilGeometryLists::kP3012, 10.0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// --- the outlet limit of condensing coils --------------------------------------------------------------

struct LevelCase
{
    const char* name;
    bool lastOnLevel;
    double sentTarget;   // °C the request carries for a 70 °C target
    bool accepted;       // with a 65 °C outlet returned
};

class CondensingOutletLimitTest : public ::testing::TestWithParam<LevelCase> {};

// A condensing coil that is not the last section of its level heats the air to 60 °C at most:
// its target is capped and a hotter outlet (with no fan before it) is refused with 30120; at the
// end of its level both hold as given.
TEST_P(CondensingOutletLimitTest, SixtyDegreesUnlessTheCoilEndsItsLevel)
{
    const LevelCase& c = GetParam();
    CoilRatingRequest q = SteamRequest();
    q.lastOnLevel = c.lastOnLevel;
    q.requiredValue = 70.0;
    const ScriptedCoilEngine engine([](const CoilRatingInput&, CoilRatingResults& r, int) {
        CoilRatingResults with = CompleteResults(2.0, 500.0);
        with.airOutletTemp = 65.0;
        return Answer(r, with);
    });
    const CoilRatingOutcome outcome = WaterCoilRating(engine).Rate(q);
    ASSERT_FALSE(engine.calls.empty());
    EXPECT_DOUBLE_EQ(engine.calls.front().airOutletTempRequired, c.sentTarget);
    EXPECT_EQ(outcome.IsAccepted(), c.accepted);
    if (!c.accepted) {
        ASSERT_FALSE(outcome.messages.empty());
        EXPECT_EQ(outcome.messages.back().textId, WaterCoilRating::kTextHotOutletNoFan);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CondensingOutletLimitTest, ::testing::Values(
    LevelCase{"InsideItsLevel", false, 60.0, false}, LevelCase{"EndOfItsLevel", true, 70.0, true}),
    [](const auto& info) { return std::string(info.param.name); });
