// The check of a rated water coil at its second operating point against a scripted rater: the
// tube limits of the design liquid temperature, the check skipped when the air is not colder
// than the liquid, the record (the coil as built: rows, circuits, finned size; no target, no
// overall size, the air flow never split) and how failures are read.
#include "ScriptedCoilEngine.h"

#include "sections/coils/CoilCheckRating.h"
#include "sections/coils/CoilListItem.h"

#include <gtest/gtest.h>

namespace {

constexpr int kCopper = 1;
constexpr int kSteel = 4;

CoilSectionRow RatedRow(int geometry, int tubeMaterial, double tlin)
{
    CoilSectionRow row;
    row.TipoBatt = static_cast<short>(geometry);
    row.SELTUBO = CoilListItem::Pack(tubeMaterial, 400);
    row.SELALETTA = CoilListItem::Pack(1, 120);
    row.Tlin = tlin;
    row.Ranghi = 4;
    row.NCircuiti = 16;
    row.PassoAlette = 2.5;
    row.TGINVER = -5.0;
    row.UMGINVER = 80.0;
    row.TLINVER = 45.0;
    row.PORTATALIQVER = 1500.0;
    return row;
}

CoilProductData BuiltAs()
{
    CoilProductData p;
    p.LunghezzaAlettata = 1000.0;
    p.AltezzaAlettata = 3000.0;   // above the 2400 mm split of a design rating
    return p;
}

struct LimitCase
{
    const char* name;
    int geometry;
    int tubeMaterial;
    double tlin;
    bool refused;
};

class TubeLimitTest : public ::testing::TestWithParam<LimitCase> {};

TEST_P(TubeLimitTest, DesignLiquidTemperatureAgainstTheTubes)
{
    const LimitCase& c = GetParam();
    ScriptedCoilEngine engine([](const CoilRatingInput&, CoilRatingResults& r, int) {
        r = CompleteResults(4, 100.0);
        return 1;
    });
    const auto answer = CoilCheckRating(engine).Rate(RatedRow(c.geometry, c.tubeMaterial, c.tlin), BuiltAs(),
                                                     CoilCheckRating::LiquidForm::Flow, 5000.0, 101325.0);
    EXPECT_EQ(answer.status == CoilCheckRating::Status::Refused, c.refused);
    EXPECT_EQ(engine.calls.empty(), c.refused);
    if (c.refused) {
        EXPECT_EQ(answer.message.textId, CoilCheckRating::kTextLiquidTemperatures);
    }
}

INSTANTIATE_TEST_SUITE_P(Limits, TubeLimitTest, ::testing::Values(
    LimitCase{"P60Copper200", 1, kCopper, 200.0, true}, LimitCase{"P60Steel200", 1, kSteel, 200.0, false},
    LimitCase{"P60Steel261", 1, kSteel, 261.0, true}, LimitCase{"P40Copper160", 94, kCopper, 160.0, false},
    LimitCase{"P3012At140", 2, kCopper, 140.0, false}, LimitCase{"P3012At140Half", 2, kCopper, 140.5, true},
    LimitCase{"P30HasNoLimit", 13, kCopper, 300.0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CoilCheck, AirNotColderThanTheLiquidRatesNothing)
{
    ScriptedCoilEngine engine([](const CoilRatingInput&, CoilRatingResults&, int) { return 1; });
    CoilSectionRow row = RatedRow(1, kCopper, 80.0);
    row.TGINVER = 20.0;
    row.TLINVER = 20.0;
    const auto answer =
        CoilCheckRating(engine).Rate(row, BuiltAs(), CoilCheckRating::LiquidForm::Flow, 5000.0, 101325.0);
    EXPECT_EQ(answer.status, CoilCheckRating::Status::Skipped);
    EXPECT_TRUE(engine.calls.empty());
    EXPECT_EQ(answer.message.textId, 0);
}

TEST(CoilCheck, RatesTheCoilAsBuiltWithTheGivenLiquidFlow)
{
    ScriptedCoilEngine engine([](const CoilRatingInput&, CoilRatingResults& r, int) {
        r = CompleteResults(4, 100.0);
        return 1;
    });
    const auto answer = CoilCheckRating(engine).Rate(RatedRow(1, kCopper, 80.0), BuiltAs(),
                                                     CoilCheckRating::LiquidForm::Flow, 5000.0, 101325.0);
    ASSERT_EQ(answer.status, CoilCheckRating::Status::Rated);
    ASSERT_EQ(engine.calls.size(), 1u);
    const CoilRatingInput& in = engine.calls.front();
    EXPECT_DOUBLE_EQ(in.airInletTemp, -5.0);
    EXPECT_DOUBLE_EQ(in.airInletRh, 80.0);
    EXPECT_DOUBLE_EQ(in.liquidInletTemp, 45.0);
    EXPECT_DOUBLE_EQ(in.liquidFlowLh, 1500.0);
    EXPECT_DOUBLE_EQ(in.liquidOutletTemp, 0.0);
    EXPECT_DOUBLE_EQ(in.rowsRequired, 4.0);
    EXPECT_DOUBLE_EQ(in.circuits, 16.0);
    EXPECT_DOUBLE_EQ(in.finnedHeight, 3000.0);   // as built, never split
    EXPECT_NEAR(in.airFlow, 5000.0, 0.01);      // whole flow at 101325 Pa (factor 0.999998)
    EXPECT_DOUBLE_EQ(in.airOutletTempRequired + in.capacityKcal + in.capacityKw, 0.0);
    EXPECT_DOUBLE_EQ(in.overallWidth + in.overallHeight + in.constant25 + in.constant15, 0.0);
}

TEST(CoilCheck, LiquidOutletTemperatureFormFillsTheOutletField)
{
    ScriptedCoilEngine engine([](const CoilRatingInput&, CoilRatingResults& r, int) {
        r = CompleteResults(4, 100.0);
        return 1;
    });
    CoilSectionRow row = RatedRow(1, kCopper, 80.0);
    row.PORTATALIQVER = 35.0;
    CoilCheckRating(engine).Rate(row, BuiltAs(), CoilCheckRating::LiquidForm::OutletTemp, 5000.0, 101325.0);
    ASSERT_EQ(engine.calls.size(), 1u);
    EXPECT_DOUBLE_EQ(engine.calls.front().liquidOutletTemp, 35.0);
    EXPECT_DOUBLE_EQ(engine.calls.front().liquidFlowLh, 0.0);
}

struct FailureCase
{
    const char* name;
    int code;
    int textId;
    bool limits;
};

class CheckFailureTest : public ::testing::TestWithParam<FailureCase> {};

TEST_P(CheckFailureTest, FailuresAreReportedNeverSilent)
{
    const FailureCase& c = GetParam();
    ScriptedCoilEngine engine([&c](const CoilRatingInput&, CoilRatingResults& r, int) {
        r.errorCode = c.code;
        return 0;
    });
    const auto answer = CoilCheckRating(engine).Rate(RatedRow(1, kCopper, 80.0), BuiltAs(),
                                                     CoilCheckRating::LiquidForm::Flow, 5000.0, 101325.0);
    EXPECT_EQ(answer.status, CoilCheckRating::Status::Failed);
    EXPECT_FALSE(answer.results);
    EXPECT_EQ(answer.message.textId, c.textId);
    EXPECT_EQ(answer.message.withVelocityLimits, c.limits);
}

INSTANTIATE_TEST_SUITE_P(Codes, CheckFailureTest, ::testing::Values(
    FailureCase{"NoSolution150", 150, 47415, false}, FailureCase{"FaceVelocity7010", 7010, 47440, true},
    FailureCase{"NoCodeIsNoRating", 0, 1140000, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CoilCheck, LiquidVelocityLimitsAreInclusive)
{
    EXPECT_FALSE(CoilCheckRating::VelocityOutsideRange(0.5));
    EXPECT_FALSE(CoilCheckRating::VelocityOutsideRange(2.0));
    EXPECT_TRUE(CoilCheckRating::VelocityOutsideRange(0.49));
    EXPECT_TRUE(CoilCheckRating::VelocityOutsideRange(2.01));
    EXPECT_TRUE(CoilCheckRating::VelocityOutsideRange(0.0));
}

} // namespace
