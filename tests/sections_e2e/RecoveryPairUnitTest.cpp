// A run-around recovery pair in a demo unit: a supply coil and an exhaust coil rated as one pair
// against a scripted rater (the request, the copying into both coils, failures that leave both
// unrated) and against the program's coil rater; the pair's geometry rules.
#include "offer/COffer.h"
#include "offer/storage/COfferStore.h"
#include "sections/coils/AppRecoveryCoilEngine.h"
#include "sections/coils/CBatteriaRecuperoSect.h"
#include "sections/coils/CoilGeometryLists.h"
#include "sections/coils/IRecoveryCoilEngine.h"
#include "sections/coils/RecoveryPartnerCoil.h"
#include "sections/core/SectionKind.h"
#include "sections/core/SheetGrid.h"
#include "data/CLanguage.h"
#include "offer/UnitTreatmentPass.h"
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/CoilEngine.h"
#include "support/DemoUnitSize.h"
#include "support/RecordingSink.h"

#include <QJsonDocument>
#include <cmath>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// Fills the results of one coil, of which only efficiency, outlet and designation vary. The fixed
// figures are read back by the tests: the 90.0 pressure drop as "90" and by GetPressureDrop, the
// 20.0 kW as "20" and in the reopened summer results. Changing one here means changing those
// expectations too.
RecoveryCoilSideResults SideResults(double efficiency, double outlet, const char* designation)
{
    RecoveryCoilSideResults s;
    s.efficiency = efficiency;
    s.capacityKw = 20.0;
    s.rows = 6.0;
    s.circuits = 10.0;
    s.airOutletTemp = outlet;
    s.airOutletRh = 40.0;
    s.airPressureDrop = 90.0;
    s.cost = 700.0;
    s.designation = QString::fromLatin1(designation);
    s.connectionSize = QStringLiteral("1 1/2\"");
    s.coilDepth = 180.0;
    return s;
}

// Answers `status` to every run, and complete results unless `noResults`.
class ScriptedRecoveryEngine : public IRecoveryCoilEngine
{
public:
    // The two arguments fail in different places: a bad status is refused right after the run,
    // while noResults lets the run pass with status 0 and fails only when the results are fetched.
    // Status 0 with results is the combination that gives a rating.
    explicit ScriptedRecoveryEngine(int status, bool noResults = false) : m_status(status), m_noResults(noResults) {}
    int RunRecoveryCoil(const RecoveryCoilInput& input) override
    {
        // The request is kept before the status is returned, so a failed run is recorded as well.
        // An empty list therefore proves that a pair was refused before the rater was asked.
        runs.push_back(input);
        return m_status;
    }
    int GetRecoveryResults(RecoveryCoilResults& results) const override
    {
        // Returning 0 leaves the caller's results untouched; 1 says that both sides have been
        // filled.
        if (m_noResults)
            return 0;
        // The two sides get different outlets, 8.0 and 9.0, and different designations, so that
        // results copied into the wrong coil make a test fail.
        results.supply = SideResults(efficiency, 8.0, "REC S");
        results.exhaust = SideResults(efficiency, 9.0, "REC E");
        return 1;
    }
    void GetSummerCaseResults(RecoveryCoilResults& results) const override
    {
        // The summer efficiency is fixed at 0.5 and does not follow the member set for winter, so
        // a text that printed the winter figure by mistake would show 55 instead of 50. The
        // exhaust figures have three decimals to make rounding visible: 29.254 becomes 29.25 and
        // 41.126 becomes 41.13 in the other coil's copy.
        results.supply = SideResults(0.5, 28.5, "REC S");
        results.supply.airOutletRh = 52.0;
        results.exhaust = SideResults(0.5, 29.254, "REC E");
        results.exhaust.airOutletRh = 41.126;
    }
    std::vector<RecoveryCoilInput> runs;
    // A fraction, not per cent. It is read when the results are fetched, so a test sets it before
    // calling RatePair.
    double efficiency = 0.55;   // of both coils, winter

private:
    int m_status;
    bool m_noResults;
};

// Gives each test a fresh archive and a unit with two recovery coils, both with inputs and neither
// rated. Tests change the inputs first and rate afterwards, because a changed input drops a
// rating.
class RecoveryPairUnitTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_sessions.IsOpen()) << m_sessions.Error().toStdString();
        ASSERT_TRUE(CoilEngine::Load());
        // DEMO 10 at 5000 m³/h: face 1020 x 630 mm
        ASSERT_TRUE(DemoUnitSize::Choose(m_unit, m_archive.Databases().m_dbMacchine, 10, 5000));
        // The supply coil is added first and so has index 0, the exhaust coil index 1. The tests
        // that remove section 0, walk a reloaded unit or read the steps of a treatment pass rely
        // on this order.
        m_supply = dynamic_cast<CBatteriaRecuperoSect*>(m_unit.AddSection(kRecoveryCoil, -1));
        m_exhaust = dynamic_cast<CBatteriaRecuperoSect*>(m_unit.AddSection(kRecoveryCoil, -1));
        ASSERT_TRUE(m_supply && m_exhaust);
        // The inlets lie 20 - (-5) = 25 K apart. That is well clear of the five kelvin at which a
        // pair is refused, and it is the 25.0 by which later tests divide or multiply an
        // efficiency.
        Set(*m_supply, CBatteriaRecuperoSect::kSupplySide, -5.0, 80.0);
        Set(*m_exhaust, CBatteriaRecuperoSect::kExhaustSide, 20.0, 50.0);
    }

    // Works on copies of the coil's row and pair inputs and hands both back in one call, so fields
    // not named here keep their values. The minimum efficiency is written each time: a call
    // without the last argument clears an earlier minimum.
    static void Set(CBatteriaRecuperoSect& coil, int side, double t, double rh, double minEfficiency = 0.0)
    {
        CoilSectionRow row = coil.Row();
        row.Tgin = t;
        row.Umgin = rh;
        row.TipoBatt = CoilGeometryLists::kP60;
        row.PassoAlette = 2.5;
        row.PercGlicole = 30.0;   // the loop must not freeze at -5 °C
        CBatteriaRecuperoSect::PairInputs pair = coil.Pair();
        pair.side = side;
        pair.minEfficiency = minEfficiency;
        coil.SetPairInputs(row, pair);
    }

    // The pair's summer case at 32 °C / 45 % outdoors and 26 °C / 50 % extract air.
    void AskForTheSummerCase()
    {
        // Only the supply coil is edited; the exhaust coil gets the same summer inputs because the
        // pair shares them. Call this before RatePair, which copies them into the request.
        CBatteriaRecuperoSect::PairInputs pair = m_supply->Pair();
        pair.summerCase = 1;
        pair.summerTemp = 32.0;
        pair.summerRh = 45.0;
        pair.summerRecTemp = 26.0;
        pair.summerRecRh = 50.0;
        m_supply->SetPairInputs(m_supply->Row(), pair);
    }

    // Members are built in this order and destroyed in reverse. The archive has to come before the
    // sessions, whose initializer uses it, and the unit goes away before both.
    CatalogueArchive m_archive;
    AppSessions m_sessions{m_archive};
    RecordingSink m_sink;
    COffer m_unit;
    // Both point at sections held by m_unit and are not deleted here. A test that removes a
    // section must stop using its pointer.
    CBatteriaRecuperoSect* m_supply = nullptr;
    CBatteriaRecuperoSect* m_exhaust = nullptr;
};

} // namespace

TEST_F(RecoveryPairUnitTest, OneRunFillsBothCoilsWithTheSupplyCoilFirst)
{
    ScriptedRecoveryEngine engine(0);
    // The partner is found from the exhaust coil too, so either coil can start the rating of the
    // pair.
    EXPECT_EQ(m_exhaust->FindPartner(), m_supply);
    const RecoveryPairOutcome outcome = m_exhaust->RatePair(engine);   // rated from the exhaust coil's side
    ASSERT_TRUE(outcome.rated);
    ASSERT_EQ(engine.runs.size(), 1u);
    // The request puts the supply coil's -5 °C first although the exhaust coil started the run, so
    // the order follows the side and not the caller.
    EXPECT_DOUBLE_EQ(engine.runs[0].supplyAirInletTemp, -5.0);
    EXPECT_DOUBLE_EQ(engine.runs[0].exhaustAirInletTemp, 20.0);
    EXPECT_TRUE(m_supply->IsPairRated());
    EXPECT_TRUE(m_exhaust->IsPairRated());
    EXPECT_DOUBLE_EQ(m_supply->Row().Tgout, 8.0);
    EXPECT_DOUBLE_EQ(m_exhaust->Row().Tgout, 9.0);
    EXPECT_EQ(m_supply->Row().Sigla, QStringLiteral("REC S-0"));
    EXPECT_EQ(m_exhaust->Row().Sigla, QStringLiteral("REC E-0"));
    EXPECT_EQ(m_supply->Row().ALT, 600);   // 630 mm to whole 60 mm tube pitches
}

TEST_F(RecoveryPairUnitTest, TheSummerCaseGivesBothCoilsTheOutletsOfBothSides)
{
    AskForTheSummerCase();
    // the loop and the summer case are the pair's: the exhaust coil has them too
    EXPECT_DOUBLE_EQ(m_exhaust->Pair().summerRecTemp, 26.0);
    ScriptedRecoveryEngine engine(0);
    ASSERT_TRUE(m_exhaust->RatePair(engine).rated);
    EXPECT_DOUBLE_EQ(engine.runs[0].summerSupplyInletTemp, 32.0);
    EXPECT_DOUBLE_EQ(engine.runs[0].summerExhaustInletTemp, 26.0);
    EXPECT_DOUBLE_EQ(engine.runs[0].summerExhaustInletRh, 50.0);
    // A coil's own summer outlet is kept as the rater gave it, and only the copy of the other side
    // is rounded. That is why 29.254 is expected on the exhaust coil and 29.25 on the supply coil.
    EXPECT_DOUBLE_EQ(m_supply->GetSummerOutletTemp(), 28.5);
    EXPECT_DOUBLE_EQ(m_supply->GetSummerOtherOutletTemp(), 29.25);   // the other side to 2 decimals
    EXPECT_DOUBLE_EQ(m_supply->GetSummerOtherOutletRh(), 41.13);
    EXPECT_DOUBLE_EQ(m_exhaust->GetSummerOutletTemp(), 29.254);
    EXPECT_DOUBLE_EQ(m_exhaust->GetSummerOtherOutletTemp(), 28.5);
    // each coil keeps a copy of the other one
    EXPECT_DOUBLE_EQ(m_supply->PartnerCoil().inletTemp, 20.0);
    // The copy is refreshed by the rating: besides the partner's inlet it now holds the partner's
    // outlet of 8.0.
    EXPECT_DOUBLE_EQ(m_exhaust->PartnerCoil().inletTemp, -5.0);
    EXPECT_DOUBLE_EQ(m_exhaust->PartnerCoil().outletTemp, 8.0);
}

TEST_F(RecoveryPairUnitTest, TheOfferTextsNameTheSideAndShowTheSummerCaseOfIt)
{
    // Most expected texts are taken from the same global print language and would follow any
    // language, but the quotation row further down is compared with an English literal, so English
    // has to be open.
    ASSERT_TRUE(g_PrintLanguage.Open(QStringLiteral("English"), m_archive.Databases().m_dbLanguage));
    AskForTheSummerCase();
    ScriptedRecoveryEngine engine(0);
    ASSERT_TRUE(m_supply->RatePair(engine).rated);
    EXPECT_TRUE(m_exhaust->IsValid());
    const Currency price = m_exhaust->CalcPrice();
    EXPECT_FALSE(price.IsInvalidPrice()) << m_exhaust->GetPriceError().toStdString();
    EXPECT_GT(price, Currency());
    // Asks for a template that consists of one code, such as "##360", so the returned text is that
    // code's value and nothing else. The conversion to std::string lets a failed comparison print
    // readable text.
    const auto value = [](const CBatteriaRecuperoSect& coil, int code) {
        const QString templ = QStringLiteral("##%1").arg(code);
        return coil.GetDescriptionValues(0, templ).toStdString();
    };
    EXPECT_EQ(value(*m_exhaust, 1), g_PrintLanguage.GetText(98300).toStdString());
    EXPECT_EQ(value(*m_supply, 1), g_PrintLanguage.GetText(98290).toStdString());
    EXPECT_EQ(value(*m_exhaust, 360), "55");   // 0.55 in per cent
    EXPECT_EQ(value(*m_exhaust, 10005), "26");   // the exhaust side's summer inlet
    EXPECT_EQ(value(*m_supply, 10005), "32");
    // Temperatures are printed with one decimal at most: 29.254 gives "29.3", and the whole number
    // 26 above has no decimals.
    EXPECT_EQ(value(*m_exhaust, 10006), "29.3");
    EXPECT_EQ(value(*m_supply, 10006), "28.5");
    EXPECT_EQ(value(*m_exhaust, 10008), "90");   // the summer case's air pressure drop
    EXPECT_EQ(value(*m_supply, 10040), "50");     // its efficiency in per cent
    EXPECT_EQ(value(*m_exhaust, 10004), "20");    // the exhaust coil's summer capacity, kW
    // dry air at 101325 Pa and 32 °C: 101325 / (305.15 K × 287 J/(kg K)) = 1.157 kg/m³
    EXPECT_EQ(value(*m_supply, 10042), "1.157");
    SheetGrid grid;
    m_exhaust->GetQuotationRows(grid, 1);
    // Fatal, because the next check reads row 0 of the grid.
    ASSERT_GT(grid.RowCount(), 1);
    EXPECT_EQ(grid.Text(0, 2), QStringLiteral("Run-around coil on the exhaust air"));
    QStringList lines;
    m_supply->GetShortDescription(lines);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].contains(QStringLiteral(" 6 "))) << lines[0].toStdString();
}

// A recovery coil alone in its unit: the other coil of the pair is the one it describes.
class RecoveryCoilAloneTest : public RecoveryPairUnitTest
{
protected:
    // Builds the full pair first and then removes the supply coil at index 0, leaving the exhaust
    // coil with no partner in the unit. Its description of the other coil is then filled in, since
    // the request takes the supply side from there.
    void SetUp() override
    {
        RecoveryPairUnitTest::SetUp();
        ASSERT_TRUE(m_unit.RemoveSection(0));
        // The section it pointed to has been removed from the unit; a null pointer keeps a test
        // from using it.
        m_supply = nullptr;
        RecoveryPartnerCoil other = m_exhaust->PartnerCoil();
        other.inletTemp = -5.0;
        other.inletRh = 80.0;
        // Differs from the unit's own 5000 m³/h, so a request that took the unit's flow for the
        // described coil would be noticed.
        other.airFlow = 4000.0;
        other.base = 1020.0;
        // Not a multiple of 60 mm on purpose: the request carries 650 as typed and the rated coil
        // ends at 600.
        other.height = 650.0;
        other.rows = 6;
        other.geometry = CoilGeometryLists::kP60;
        other.finPitch = 2.5;
        m_exhaust->SetPartnerCoil(other);
    }
};

TEST_F(RecoveryCoilAloneTest, AnExhaustCoilAloneIsRatedAsTheSecondCoilAgainstItsPartnerMembers)
{
    // The precondition of the whole test: with a partner found in the unit, the described coil
    // would not be the source of the supply side.
    ASSERT_EQ(m_exhaust->FindPartner(), nullptr);
    ScriptedRecoveryEngine engine(0);
    ASSERT_TRUE(m_exhaust->RatePair(engine).rated);
    ASSERT_EQ(engine.runs.size(), 1u);
    // the rater always sees the supply coil first: here the coil the section describes
    EXPECT_DOUBLE_EQ(engine.runs[0].supplyAirInletTemp, -5.0);
    EXPECT_NEAR(engine.runs[0].supplyAirFlow, 4000.0, 0.1);
    // The height goes to the rater untruncated. Only the copy kept after the rating is cut to
    // whole tube pitches, as the check of 600 below shows.
    EXPECT_DOUBLE_EQ(engine.runs[0].supplyFinnedHeight, 650.0);
    EXPECT_DOUBLE_EQ(engine.runs[0].supplyRows, 6.0);
    EXPECT_DOUBLE_EQ(engine.runs[0].exhaustAirInletTemp, 20.0);
    EXPECT_TRUE(m_exhaust->IsPairRated());
    EXPECT_DOUBLE_EQ(m_exhaust->Row().Tgout, 9.0);   // its own results are the second coil's
    EXPECT_EQ(m_exhaust->Row().Sigla, QStringLiteral("REC E-0"));
    const RecoveryPartnerCoil& other = m_exhaust->PartnerCoil();
    EXPECT_DOUBLE_EQ(other.outletTemp, 8.0);
    EXPECT_DOUBLE_EQ(other.airPressureDrop, 90.0);
    EXPECT_DOUBLE_EQ(other.height, 600.0);   // 650 mm to whole 60 mm tube pitches
    // 4000 m³/h through 1.020 m × 0.600 m: 4000 / 0.612 / 3600 = 1.8155 m/s
    EXPECT_NEAR(other.faceVelocity, 1.8155, 1e-4);
}

// A lone coil's rating depends on the description of its partner as much as on its own row, so an
// edit of either must drop it. Here the rows go from 6 to 8 and the coil's own inputs stay as they
// were.
TEST_F(RecoveryCoilAloneTest, EditingTheOtherCoilDropsTheRating)
{
    ScriptedRecoveryEngine engine(0);
    ASSERT_TRUE(m_exhaust->RatePair(engine).rated);
    RecoveryPartnerCoil other = m_exhaust->PartnerCoil();
    other.rows = 8;
    m_exhaust->SetPartnerCoil(other);
    EXPECT_FALSE(m_exhaust->IsPairRated());
}

TEST_F(RecoveryCoilAloneTest, ACoilAloneComesBackFromTheOffersDatabaseRated)
{
    // The program's rater is used here, so the figures saved are those of a real calculation and
    // are checked by direction only: the exhaust air must cool below 20 °C and the supply air must
    // warm above -5 °C.
    AppRecoveryCoilEngine engine;
    const RecoveryPairOutcome outcome = m_exhaust->RatePair(engine);
    // The front message is read only when there is one, since front() of an empty vector is
    // undefined; 0 stands in for a rating that failed without a message.
    ASSERT_TRUE(outcome.rated) << (outcome.messages.empty() ? 0 : outcome.messages.front().textId);
    EXPECT_LT(m_exhaust->Row().Tgout, 20.0);
    EXPECT_GT(m_exhaust->PartnerCoil().outletTemp, -5.0);
    COfferStore store(m_archive.Databases());
    ASSERT_TRUE(store.Save(m_unit)) << m_sink.errors.join("; ").toStdString();
    // A new unit, so whatever it holds after loading can only have come from the database.
    COffer reloaded;
    ASSERT_TRUE(store.LoadUnit(reloaded, m_unit.Header().IDOffer, m_unit.Row().IDOfferRighe, false))
        << m_sink.errors.join("; ").toStdString();
    ASSERT_EQ(reloaded.GetSectionCount(), 1);
    const auto* loaded = dynamic_cast<const CBatteriaRecuperoSect*>(reloaded.GetSectionAt(0));
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->IsPairRated());
    // Whole rows are compared instead of single fields, so a column that is not written or not
    // read back fails the test without being named here.
    EXPECT_EQ(loaded->Row(), m_exhaust->Row());
    EXPECT_EQ(loaded->PartnerCoil(), m_exhaust->PartnerCoil());
}

// One way for a run to fail: what the scripted rater answers, and the id of the text that must
// come first in the outcome's messages.
struct FailureCase
{
    const char* name;
    int status;
    bool noResults;
    int textId;
};

// GoogleTest finds this function by the type of its argument, so it has to stay in the same
// namespace as FailureCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name << ": status " << c.status; }

class RecoveryPairFailureTest : public RecoveryPairUnitTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(RecoveryPairFailureTest, AFailedRunLeavesBothCoilsUnrated)
{
    // The pair is rated successfully first, so the failing run has a rating to remove. Starting
    // from unrated coils, the checks below would pass even if the failure left old results in
    // place.
    ScriptedRecoveryEngine good(0);
    ASSERT_TRUE(m_supply->RatePair(good).rated);
    ScriptedRecoveryEngine failing(GetParam().status, GetParam().noResults);
    const RecoveryPairOutcome outcome = m_supply->RatePair(failing);
    EXPECT_FALSE(outcome.rated);
    EXPECT_FALSE(m_supply->IsPairRated());
    EXPECT_FALSE(m_exhaust->IsPairRated());
    // The row count is back at 0 in both rows, so the failure clears the stored results and not
    // just the rated state.
    EXPECT_EQ(m_supply->Row().Ranghi, 0);
    EXPECT_EQ(m_exhaust->Row().Ranghi, 0);
    // Fatal, because the next line reads the first message.
    ASSERT_FALSE(outcome.messages.empty());
    EXPECT_EQ(outcome.messages.front().textId, GetParam().textId);
}

// Status -3 and an accepted run without results lead to the same text, 47400. The other two
// statuses each have a text of their own.
INSTANTIATE_TEST_SUITE_P(Statuses, RecoveryPairFailureTest, ::testing::Values(
    FailureCase{"RunRefused", -3, false, 47400},
    FailureCase{"NoSolution", 150, false, 47415},
    FailureCase{"TableCode", 11490, false, 1141290},
    FailureCase{"NoResults", 0, true, 47400}),
    [](const auto& info) { return std::string(info.param.name); });

struct EcodesignCase
{
    int eco;
    double efficiency;   // fraction, of the pair
    bool warned;
};

// The pair has one efficiency, so both coils must agree on the warning whichever of them is shown.
class RecoveryEcodesignWarningTest : public RecoveryPairUnitTest, public ::testing::WithParamInterface<EcodesignCase> {};

TEST_P(RecoveryEcodesignWarningTest, AnEcodesignUnitWarnsBelowSixtySevenPercent)
{
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.ECO = static_cast<short>(GetParam().eco); });
    ScriptedRecoveryEngine engine(0);
    engine.efficiency = GetParam().efficiency;
    ASSERT_TRUE(m_supply->RatePair(engine).rated);
    EXPECT_EQ(m_supply->ShowsEcodesignWarning(), GetParam().warned);
    EXPECT_EQ(m_exhaust->ShowsEcodesignWarning(), GetParam().warned);
}

// The limit itself does not warn: 0.67 is accepted and 0.665 is not, which also shows that the
// figure is not rounded to whole per cent before it is compared. With ECO at 0 even 0.50 gives no
// warning.
INSTANTIATE_TEST_SUITE_P(Efficiencies, RecoveryEcodesignWarningTest, ::testing::Values(
    EcodesignCase{1, 0.665, true}, EcodesignCase{1, 0.67, false}, EcodesignCase{1, 0.80, false},
    EcodesignCase{0, 0.50, false}));

TEST_F(RecoveryPairUnitTest, TheMaker3SIsRefusedWithoutARun)
{
    CoilSectionRow row = m_supply->Row();
    // Set on the supply coil alone, which is enough to refuse the pair. The empty run list shows
    // that the refusal comes before the rater is asked.
    row.MARCA = CoilGeometryLists::kMaker2;
    m_supply->SetPairInputs(row, m_supply->Pair());
    ScriptedRecoveryEngine engine(0);
    const RecoveryPairOutcome outcome = m_supply->RatePair(engine);
    EXPECT_FALSE(outcome.rated);
    EXPECT_TRUE(engine.runs.empty());
    ASSERT_EQ(outcome.messages.size(), 1u);
    EXPECT_EQ(outcome.messages[0].textId, CBatteriaRecuperoSect::kTextMakerNotRated);
    EXPECT_FALSE(m_exhaust->IsPairRated());
}

TEST_F(RecoveryPairUnitTest, InletsWithinFiveKelvinAreRefusedWithoutARun)
{
    // The difference is 0 - (-5) = 5 K exactly, so the limit belongs to the refused range.
    Set(*m_exhaust, CBatteriaRecuperoSect::kExhaustSide, 0.0, 50.0);
    ScriptedRecoveryEngine engine(0);
    const RecoveryPairOutcome outcome = m_supply->RatePair(engine);
    EXPECT_FALSE(outcome.rated);
    EXPECT_TRUE(engine.runs.empty());
    ASSERT_FALSE(outcome.messages.empty());
    EXPECT_EQ(outcome.messages.front().textId, RecoveryPairRating::kTextInletsTooClose);
}

// The minimum is set on the supply coil only, yet the request asks for four rows on both sides. It
// is passed on in per cent, 68.0, unlike the efficiency in the results, which is a fraction.
TEST_F(RecoveryPairUnitTest, AMinimumEfficiencyAsksForFourRowsOnBothCoils)
{
    Set(*m_supply, CBatteriaRecuperoSect::kSupplySide, -5.0, 80.0, 68.0);
    ScriptedRecoveryEngine engine(0);
    ASSERT_TRUE(m_supply->RatePair(engine).rated);
    EXPECT_DOUBLE_EQ(engine.runs[0].supplyRows, 4.0);
    EXPECT_DOUBLE_EQ(engine.runs[0].exhaustRows, 4.0);
    EXPECT_DOUBLE_EQ(engine.runs[0].minEfficiency, 68.0);
}

// Checks the physics of a real run instead of fixed figures. With a supply outlet of 8 °C, for
// example, the efficiency would have to be (8 + 5) / 25 = 0.52, give or take 0.01, and the two
// capacities may differ by 2 % of the supply coil's.
TEST_F(RecoveryPairUnitTest, TheProgramsRaterRatesThePairOnItsLoop)
{
    AppRecoveryCoilEngine engine;
    const RecoveryPairOutcome outcome = m_supply->RatePair(engine);
    ASSERT_TRUE(outcome.rated) << (outcome.messages.empty() ? 0 : outcome.messages.front().textId);
    // equal flows: the supply air takes up what the exhaust air gives through the loop, and the
    // supply efficiency is its temperature rise over the inlet difference, (t2 - t1) / (t3 - t1)
    EXPECT_GT(m_supply->Row().Tgout, -5.0);
    EXPECT_LT(m_exhaust->Row().Tgout, 20.0);
    EXPECT_NEAR(m_supply->GetEfficiency(), (m_supply->Row().Tgout + 5.0) / 25.0, 0.01);
    EXPECT_NEAR(m_supply->Row().Potenza, m_exhaust->Row().Potenza, 0.02 * m_supply->Row().Potenza);
    // the Ecodesign figure of both coils is the pair's one, in per cent
    EXPECT_GT(m_supply->GetRecoveryEfficiency(0), 0.0);
    EXPECT_DOUBLE_EQ(m_supply->GetRecoveryEfficiency(0), m_exhaust->GetRecoveryEfficiency(0));
}

TEST_F(RecoveryPairUnitTest, APairComesBackFromTheOffersDatabaseRatedAsItWas)
{
    AppRecoveryCoilEngine engine;
    CBatteriaRecuperoSect::PairInputs pair = m_supply->Pair();
    pair.loopFlow = 1800.0;
    pair.tolerance = 1;
    // The pair inputs are set before the rating, because changing them afterwards would drop it
    // and an unrated pair would be saved.
    m_supply->SetPairInputs(m_supply->Row(), pair);
    ASSERT_TRUE(m_supply->RatePair(engine).rated);
    COfferStore store(m_archive.Databases());
    ASSERT_TRUE(store.Save(m_unit)) << m_sink.errors.join("; ").toStdString();
    COffer reloaded;
    ASSERT_TRUE(store.LoadUnit(reloaded, m_unit.Header().IDOffer, m_unit.Row().IDOfferRighe, false))
        << m_sink.errors.join("; ").toStdString();
    ASSERT_EQ(reloaded.GetSectionCount(), 2);
    // Listed in the order of the sections in the unit, so that index i means the same coil before
    // and after loading.
    const std::vector<const CBatteriaRecuperoSect*> saved{m_supply, m_exhaust};
    for (int i = 0; i < 2; ++i) {
        const auto* loaded = dynamic_cast<const CBatteriaRecuperoSect*>(reloaded.GetSectionAt(i));
        ASSERT_NE(loaded, nullptr);
        EXPECT_TRUE(loaded->IsPairRated()) << i;
        EXPECT_EQ(loaded->Row(), saved[static_cast<size_t>(i)]->Row()) << i;
        EXPECT_EQ(loaded->Pair().side, saved[static_cast<size_t>(i)]->Pair().side) << i;
        EXPECT_DOUBLE_EQ(loaded->Pair().loopFlow, saved[static_cast<size_t>(i)]->Pair().loopFlow) << i;
        EXPECT_DOUBLE_EQ(loaded->GetEfficiency(), saved[static_cast<size_t>(i)]->GetEfficiency()) << i;
    }
}

// The pair's rating is kept with the coils: reopened, both coils show the figures of the saved
// rating (a scripted one the program's rater would not give), summer case included, with no
// new run; coils saved before ratings were kept (no result row) are rated again.
TEST_F(RecoveryPairUnitTest, AReopenedPairKeepsItsRatingWithoutANewRun)
{
    AskForTheSummerCase();
    ScriptedRecoveryEngine engine(0);
    ASSERT_TRUE(m_exhaust->RatePair(engine).rated);
    COfferStore store(m_archive.Databases());
    ASSERT_TRUE(store.Save(m_unit)) << m_sink.errors.join("; ").toStdString();
    COffer reloaded;
    ASSERT_TRUE(store.LoadUnit(reloaded, m_unit.Header().IDOffer, m_unit.Row().IDOfferRighe, false))
        << m_sink.errors.join("; ").toStdString();
    const std::vector<const CBatteriaRecuperoSect*> saved{m_supply, m_exhaust};
    for (int i = 0; i < 2; ++i) {
        // Adds the index to every failure message in this pass of the loop, so that the checks
        // need not name the coil themselves.
        SCOPED_TRACE(i);
        const auto* loaded = dynamic_cast<const CBatteriaRecuperoSect*>(reloaded.GetSectionAt(i));
        const CBatteriaRecuperoSect& was = *saved[static_cast<size_t>(i)];
        ASSERT_NE(loaded, nullptr);
        EXPECT_TRUE(loaded->IsValid());
        EXPECT_EQ(loaded->Row(), was.Row());
        EXPECT_EQ(loaded->Product(), was.Product());
        EXPECT_EQ(loaded->PartnerCoil(), was.PartnerCoil());
        // The scripted efficiency is the evidence that no new run took place: a rating made again
        // during loading would give the program's own figure.
        EXPECT_DOUBLE_EQ(loaded->GetEfficiency(), 0.55);
        EXPECT_DOUBLE_EQ(loaded->GetSummerOutletTemp(), was.GetSummerOutletTemp());
        EXPECT_DOUBLE_EQ(loaded->GetSummerOtherOutletRh(), was.GetSummerOtherOutletRh());
        // Fatal, because the lines below read through the optional, which is undefined when it is
        // empty.
        ASSERT_TRUE(loaded->GetSummerResults().has_value());
        EXPECT_EQ(loaded->GetSummerResults()->exhaust.airOutletTemp, was.GetSummerResults()->exhaust.airOutletTemp);
        EXPECT_EQ(loaded->GetSummerResults()->supply.capacityKw, 20.0);
    }
    EXPECT_DOUBLE_EQ(reloaded.GetSectionAt(0)->GetPressureDrop(), 90.0);
    // The catalogue has not changed since the rating, so loading must not report it; the test of a
    // changed row checks the opposite case.
    EXPECT_FALSE(m_sink.Said(QStringLiteral("catalogue"))) << m_sink.shown.join("; ").toStdString();

    auto& offers = m_archive.Databases().m_dbOfferte;
    // Removes the stored ratings and leaves the coils with their inputs, the state of a pair saved
    // without results.
    ASSERT_TRUE(offers.ExecuteSQL(QStringLiteral("DELETE FROM SEZIONE_RISULTATI")));
    COffer older;
    ASSERT_TRUE(store.LoadUnit(older, m_unit.Header().IDOffer, m_unit.Row().IDOfferRighe, false));
    const auto* rated = dynamic_cast<const CBatteriaRecuperoSect*>(older.GetSectionAt(0));
    ASSERT_NE(rated, nullptr);
    // 8.0 is the scripted supply outlet, so a different value means that the figure was calculated
    // anew.
    EXPECT_NE(rated->Row().Tgout, 8.0) << "rated again by the program's rater";
}

// A coil catalogue row either coil's kept rating used has changed since: the pair is rated again
// (by the program's rater, so not the scripted figures that were saved) and the user is told which
// section and which row; the other coil's kept rating does not hold alone either.
TEST_F(RecoveryPairUnitTest, AChangedCatalogueRowRatesThePairAgainAndSaysWhich)
{
    // Positions counted from 1, as the message to the user names them: 1 is the supply coil and 2
    // the exhaust coil. Both are tried because either one must be enough to have the whole pair
    // rated again.
    for (const int changedSection : {1, 2}) {
        SCOPED_TRACE(changedSection);
        ScriptedRecoveryEngine engine(0);
        ASSERT_TRUE(m_supply->RatePair(engine).rated);
        COfferStore store(m_archive.Databases());
        // The second pass relies on this save to replace the row altered in the first; otherwise
        // section 1 would still count as changed when only section 2 should.
        ASSERT_TRUE(store.Save(m_unit)) << m_sink.errors.join("; ").toStdString();
        CDBCmdBase& offers = m_archive.Databases().m_dbOfferte;
        DbQuery q;
        // Ordered by section id, so the first row belongs to the supply coil and the second to the
        // exhaust coil.
        ASSERT_TRUE(offers.OpenQuery(q, QStringLiteral("SELECT R.IDRisultato, R.CATALOGO FROM SEZIONE_RISULTATI R "
                                                       "INNER JOIN OFFERTA_SEZIONI S ON S.IDSezOfferta = R.IDSezOfferta "
                                                       "WHERE R.IDOfferRighe = ? ORDER BY S.IDSezOfferta"),
                                     {m_unit.Row().IDOfferRighe}));
        // Counts from 1, so it does not move for section 1 and moves once for section 2.
        for (int i = 1; i < changedSection; ++i)
            q.MoveNext();
        ASSERT_FALSE(q.IsEOF());
        // Columns are numbered from 1, in the order of the SELECT. Both values are copied out
        // before the query is closed, and it is closed before the same database is updated.
        const int id = q.GetInt(1);
        QJsonObject catalogue = QJsonDocument::fromJson(q.GetString(2).toUtf8()).object();
        q.Close();
        QString figure;
        // The full key is looked up by its beginning and end instead of being written out, so the
        // test does not depend on which geometry row the rating used. The key found is also
        // expected in the message.
        for (const QString& name : catalogue.keys())
            if (name.startsWith(QStringLiteral("geometries.json")) && name.endsWith(QStringLiteral("fixedCost")))
                figure = name;
        ASSERT_FALSE(figure.isEmpty()) << QJsonDocument(catalogue).toJson().toStdString();
        // The catalogue itself stays as it is; the copy saved with the rating is altered by 10. On
        // loading the two no longer agree, just as if the catalogue had changed after the rating.
        catalogue.insert(figure, catalogue.value(figure).toDouble() + 10.0);   // as rated at another cost
        ASSERT_TRUE(offers.ExecuteSQL(QStringLiteral("UPDATE SEZIONE_RISULTATI SET CATALOGO = ? WHERE IDRisultato = ?"),
                                      {QString::fromUtf8(QJsonDocument(catalogue).toJson(QJsonDocument::Compact)), id}));
        // Leaves only the messages of the coming load. In the second pass, those of the first
        // could otherwise satisfy the checks.
        m_sink.shown.clear();
        COffer reloaded;
        ASSERT_TRUE(store.LoadUnit(reloaded, m_unit.Header().IDOffer, m_unit.Row().IDOfferRighe, false))
            << m_sink.errors.join("; ").toStdString();
        for (int i = 0; i < 2; ++i) {
            const auto* coil = dynamic_cast<const CBatteriaRecuperoSect*>(reloaded.GetSectionAt(i));
            ASSERT_NE(coil, nullptr);
            EXPECT_TRUE(coil->IsValid()) << i;
            EXPECT_NE(coil->GetEfficiency(), 0.55) << i << ": the scripted rating came back";
            // Both coils are rated again, but only the one whose row differs reports a change. For
            // section 1, i = 0 compares 1 with 1 and expects a report, and i = 1 compares 2 with 1
            // and expects none.
            EXPECT_EQ(coil->GetChangedCatalogue().isEmpty(), i + 1 != changedSection) << i;
        }
        EXPECT_TRUE(m_sink.Said(QStringLiteral("Section %1").arg(changedSection))) << m_sink.shown.join("; ").toStdString();
        EXPECT_TRUE(m_sink.Said(figure)) << m_sink.shown.join("; ").toStdString();
        EXPECT_TRUE(m_sink.Said(QStringLiteral("has been calculated again"))) << m_sink.shown.join("; ").toStdString();
    }
}

TEST_F(RecoveryPairUnitTest, TheSupplyCoilWarmsTheWinterAirByItsEfficiency)
{
    AppRecoveryCoilEngine engine;
    ASSERT_TRUE(m_supply->RatePair(engine).rated);
    const UnitTreatmentResult pass = UnitTreatmentPass::Run(m_unit, TreatmentAir::Season::Winter, {-5.0, 80.0, 5000.0});
    // There is one step for each section, including a coil that does not treat the supply air, so
    // step 0 is the supply coil and step 1 the exhaust coil.
    ASSERT_EQ(pass.steps.size(), 2u);
    ASSERT_TRUE(pass.steps[0].treated) << pass.messages.join("; ").toStdString();
    // t2 = t1 + ε (t3 - t1) with the exhaust inlet t3 = 20 °C; the humidity ratio is kept
    EXPECT_NEAR(pass.steps[0].outlet.temp, -5.0 + m_supply->GetEfficiency() * 25.0, 1e-9);
    // Warming air at a constant humidity ratio lowers its relative humidity, so it must end below
    // the 80 % at which it entered.
    EXPECT_LT(pass.steps[0].outlet.humidity, 80.0);
    EXPECT_GT(pass.steps[0].capacity, 0.0);
    EXPECT_FALSE(pass.steps[1].treated);   // the exhaust coil's air is not the supply air
}

// A supply coil not rated yet passes the winter air on untreated and says so in the interface
// language, naming its position and name.
TEST_F(RecoveryPairUnitTest, AnUnratedSupplyCoilSaysSoInTheInterfaceLanguage)
{
    // The messages of a treatment pass use g_Language, whereas the offer texts use
    // g_PrintLanguage. Opening Italian here is what makes the literal sentence below match.
    ASSERT_TRUE(g_Language.Open(QStringLiteral("Italiano"), m_archive.Databases().m_dbLanguage));
    const UnitTreatmentResult pass = UnitTreatmentPass::Run(m_unit, TreatmentAir::Season::Winter, {-5.0, 80.0, 5000.0});
    ASSERT_EQ(pass.steps.size(), 2u);
    EXPECT_FALSE(pass.steps[0].treated);
    // An untreated step still has an outlet, equal to the air that entered, so the following
    // sections have air to go on with.
    EXPECT_DOUBLE_EQ(pass.steps[0].outlet.temp, -5.0);
    // Exactly one message: the exhaust coil is not rated either, but it does not treat the supply
    // air and stays silent.
    ASSERT_EQ(pass.messages.size(), 1);
    const QString expected = QStringLiteral("%1 %2 non è calcolata: l'aria la attraversa senza trattamento.")
                                 .arg(m_supply->GetPosition())
                                 .arg(m_supply->GetName());
    EXPECT_EQ(pass.messages.front(), expected);
}

struct HeightCase
{
    int geometry;
    int height;
};

// The height rule is a static function of height and geometry, so these cases need neither an
// archive nor a unit.
class PairHeightTest : public ::testing::TestWithParam<HeightCase> {};

void PrintTo(const HeightCase& c, std::ostream* os) { *os << "geometry " << c.geometry << " -> " << c.height; }

TEST_P(PairHeightTest, FinnedHeightsAreWholeTubePitches)
{
    EXPECT_EQ(RecoveryPairRating::TruncatedHeight(1250, GetParam().geometry), GetParam().height);
}

// The height is cut down, never rounded to the nearest pitch: 1250 / 60 = 20.8 gives 20 x 60 =
// 1200, although 1260 is nearer. The other two results are 41 x 30 = 1230 and 31 x 40 = 1240.
INSTANTIATE_TEST_SUITE_P(OneThousandTwoHundredFifty, PairHeightTest, ::testing::Values(
    HeightCase{CoilGeometryLists::kP60, 1200}, HeightCase{CoilGeometryLists::kP3012, 1230},
    HeightCase{CoilGeometryLists::kP40, 1240}));

TEST(PairFaceVelocity, MissingSizesGiveNoVelocityInsteadOfDividingByZero)
{
    // Each of the three inputs is zero in turn. A zero flow would not divide by zero, but it also
    // counts as a missing value and gives no velocity.
    EXPECT_FALSE(RecoveryPairRating::FaceVelocity(5000.0, 0.0, 600.0).has_value());
    EXPECT_FALSE(RecoveryPairRating::FaceVelocity(5000.0, 1020.0, 0.0).has_value());
    EXPECT_FALSE(RecoveryPairRating::FaceVelocity(0.0, 1020.0, 600.0).has_value());
    // 5000 m³/h through 1.020 m × 0.600 m: 5000 / 0.612 / 3600 = 2.269 m/s
    EXPECT_NEAR(*RecoveryPairRating::FaceVelocity(5000.0, 1020.0, 600.0), 2.2694, 1e-4);
}

TEST_F(RecoveryPairUnitTest, BothCoilsOnOneSideAreRefusedWithoutARun)
{
    // The inlets are still 25 K apart, so the temperatures alone would be accepted; two coils on
    // the supply side are what is refused. The message has the same text id as for inlets that are
    // too close.
    Set(*m_exhaust, CBatteriaRecuperoSect::kSupplySide, 20.0, 50.0);
    ScriptedRecoveryEngine engine(0);
    const RecoveryPairOutcome outcome = m_supply->RatePair(engine);
    EXPECT_FALSE(outcome.rated);
    EXPECT_TRUE(engine.runs.empty());
    ASSERT_FALSE(outcome.messages.empty());
    EXPECT_EQ(outcome.messages.front().textId, RecoveryPairRating::kTextInletsTooClose);
}

TEST_F(RecoveryPairUnitTest, AnInletOutsideTheDesignLimitsIsRefused)
{
    // The inlets are 65 K apart here, so the refusal comes from the limit on the inlet temperature
    // and not from the distance between the two.
    Set(*m_supply, CBatteriaRecuperoSect::kSupplySide, -45.0, 80.0);
    ScriptedRecoveryEngine engine(0);
    const RecoveryPairOutcome outcome = m_supply->RatePair(engine);
    EXPECT_FALSE(outcome.rated);
    EXPECT_TRUE(engine.runs.empty());
    ASSERT_FALSE(outcome.messages.empty());
    EXPECT_EQ(outcome.messages.front().textId, CBatteriaRecuperoSect::kTextOutsideDesignLimits);
}

// Choosing a side overwrites the coil's inputs and its description of the other coil. The fixture
// had set P60 and -5 °C, and after the choice the geometry is P3012 and the partner's inlet is the
// unit's winter outdoor temperature.
TEST_F(RecoveryPairUnitTest, ChoosingTheExhaustSideGivesBothCoilsThatSidesDefaults)
{
    m_exhaust->ChooseSide(CBatteriaRecuperoSect::kExhaustSide);
    EXPECT_DOUBLE_EQ(m_exhaust->Row().Tgin, 20.0);
    EXPECT_DOUBLE_EQ(m_exhaust->Row().Umgin, 50.0);
    EXPECT_DOUBLE_EQ(m_exhaust->PartnerCoil().inletTemp, m_unit.GetWinterOutdoor().dTemp);
    EXPECT_EQ(m_exhaust->Row().Ranghi, 4);
    EXPECT_EQ(m_exhaust->PartnerCoil().rows, 4);
    EXPECT_EQ(m_exhaust->Row().TipoBatt, CoilGeometryLists::kP3012);
    EXPECT_DOUBLE_EQ(m_exhaust->PartnerCoil().finPitch, 2.5);
    EXPECT_DOUBLE_EQ(m_exhaust->Pair().summerRecRh, m_unit.GetSummerRecirculated().dHumidity);
    EXPECT_EQ(m_exhaust->Pair().drainPan, 1);
    // Chosen after the exhaust side has been checked, because the pair shares its summer inputs
    // and this choice sets them again.
    m_supply->ChooseSide(CBatteriaRecuperoSect::kSupplySide);
    EXPECT_DOUBLE_EQ(m_supply->Row().Tgin, m_unit.GetWinterOutdoor().dTemp);
    EXPECT_DOUBLE_EQ(m_supply->Pair().summerRecRh, 80.0);
    EXPECT_EQ(m_supply->Pair().drainPan, 0);
}

// With the outer dimensions the pair fits the casing: both coils follow the switch, the rater is
// asked in its outer-dimension mode for the free frame of each coil's part, and the coils take
// the faces it chose within that frame; the switch comes back from the offers database.
TEST_F(RecoveryPairUnitTest, WithTheOuterDimensionsThePairFitsTheFreeFrame)
{
    m_supply->SetOuterDimensions(true);
    EXPECT_TRUE(m_exhaust->UsesOuterDimensions());
    EXPECT_FALSE(m_supply->FreeFrame().has_value()) << "no free frame before the unit's height is known";
    // Has to run before the pair is rated with outer dimensions: without the unit's height there
    // is no free frame to put into the request.
    m_unit.CalcMachineHeight();   // as the unit's recalculation does
    const auto frame = m_supply->FreeFrame();
    ASSERT_TRUE(frame.has_value());
    // By hand: DEMO 10 is 1180 mm wide inside and 850 mm high, series 2 (50 mm profiles) with
    // 50 mm panels (100 mm both sides): 1180 + 2 x 50 - (100 + 20) = 1160 mm and 850 - 120 = 730 mm.
    ASSERT_EQ(m_unit.Row().Serie, 2);
    // The calculation by hand holds only for this series and panel thickness. The fatal checks
    // stop the test here if the demo unit is changed, before the frame is compared with figures
    // that no longer apply.
    ASSERT_EQ(m_unit.Row().SpessorePannelli, 2);
    ASSERT_DOUBLE_EQ(m_supply->GetUnitGeometry()->GetInnerWidth(m_supply->GetPosition()), 1180.0);
    ASSERT_DOUBLE_EQ(m_unit.Row().AltezzaMacchina, 850.0);
    EXPECT_DOUBLE_EQ(frame->first, 1160.0);
    EXPECT_DOUBLE_EQ(frame->second, 730.0);
    ScriptedRecoveryEngine scripted(0);
    ASSERT_TRUE(m_supply->RatePair(scripted).rated);
    ASSERT_EQ(scripted.runs.size(), 1u);
    const RecoveryCoilInput& asked = scripted.runs.front();
    // In this mode the finned length and height of the request carry the free frame, 1160 x 730,
    // for both coils, and the rater chooses the faces that fit into it.
    EXPECT_DOUBLE_EQ(asked.outerDimensionMode, 1.0);
    EXPECT_DOUBLE_EQ(asked.supplyFinnedLength, frame->first);
    EXPECT_DOUBLE_EQ(asked.supplyFinnedHeight, frame->second);
    EXPECT_DOUBLE_EQ(asked.exhaustFinnedLength, frame->first);
    EXPECT_DOUBLE_EQ(asked.exhaustFinnedHeight, frame->second);

    // The scripted rater sets no face sizes, so the fit can be checked only with the program's
    // rater. The pair is rated a second time, replacing the scripted results.
    AppRecoveryCoilEngine engine;
    ASSERT_TRUE(m_supply->RatePair(engine).rated);
    for (const CBatteriaRecuperoSect* coil : {m_supply, m_exhaust}) {
        EXPECT_LE(coil->Row().BASE, frame->first);
        EXPECT_LE(coil->Row().ALT, frame->second);
        EXPECT_DOUBLE_EQ(std::fmod(coil->Row().ALT, 60.0), 0.0);   // whole tube pitches
    }
    COfferStore store(m_archive.Databases());
    ASSERT_TRUE(store.Save(m_unit)) << m_sink.errors.join("; ").toStdString();
    COffer reloaded;
    ASSERT_TRUE(store.LoadUnit(reloaded, m_unit.Header().IDOffer, m_unit.Row().IDOfferRighe, false))
        << m_sink.errors.join("; ").toStdString();
    for (int i = 0; i < 2; ++i) {
        const auto* loaded = dynamic_cast<const CBatteriaRecuperoSect*>(reloaded.GetSectionAt(i));
        ASSERT_NE(loaded, nullptr);
        EXPECT_TRUE(loaded->UsesOuterDimensions()) << i;
        EXPECT_TRUE(loaded->IsPairRated()) << i;
    }
}

// A rating dropped is a change of every coil it leaves unrated (the rows it stored are gone),
// whether the coil itself was edited or not: its partner's revision and the unit's advance.
TEST_F(RecoveryPairUnitTest, ARatingDroppedIsAChangeOfEachCoilItLeaves)
{
    ScriptedRecoveryEngine engine(0);
    ASSERT_TRUE(m_supply->RatePair(engine).rated);
    // Taken after the rating, so that the advance checked below cannot be the one of the rating
    // itself.
    quint64 exhaust = m_exhaust->GetRevision();
    quint64 unit = m_unit.GetRevision();
    CoilSectionRow row = m_supply->Row();
    row.Tgin += 1.0;   // the supply coil's own inlet: the loop the partner shares stays
    m_supply->SetPairInputs(row, m_supply->Pair());
    EXPECT_FALSE(m_exhaust->IsPairRated());
    EXPECT_EQ(m_exhaust->Row().Ranghi, 0);
    EXPECT_GT(m_exhaust->GetRevision(), exhaust) << "the partner's rating is dropped";
    EXPECT_GT(m_unit.GetRevision(), unit);

    // The edit above has dropped the rating, so the pair is rated again to give the failing run
    // something to drop.
    ASSERT_TRUE(m_supply->RatePair(engine).rated);
    ScriptedRecoveryEngine failing(0, true);   // a run that gives no results
    // This time no input is edited, so the supply coil's revision is checked too: it can advance
    // only because the failed run took its rating away.
    const quint64 supply = m_supply->GetRevision();
    exhaust = m_exhaust->GetRevision();
    unit = m_unit.GetRevision();
    EXPECT_FALSE(m_supply->RatePair(failing).rated);
    EXPECT_FALSE(m_supply->IsPairRated());
    EXPECT_FALSE(m_exhaust->IsPairRated());
    EXPECT_GT(m_supply->GetRevision(), supply) << "a failed run drops both ratings";
    EXPECT_GT(m_exhaust->GetRevision(), exhaust);
    EXPECT_GT(m_unit.GetRevision(), unit);
}
