// A unit with a plate and a rotary recovery section on a fresh demo archive (DEMO 10, 5000 m³/h
// with 4000 m³/h of return air): both selected through their engines, applied, priced, weighed,
// saved and reopened on SQLite and on the PostgreSQL test server with the same solution, and
// without asking the engines again; the recovery's effect reaches the unit's air states.
#include "data/CLanguage.h"
#include "offer/COffer.h"
#include "offer/storage/COfferStore.h"
#include "platform/SqlScript.h"
#include "pricing/UnitPartPrices.h"
#include "offer/UnitTreatmentPass.h"
#include "sections/recovery/RecoveryDamperCodes.h"
#include "sections/recovery/CSerrandeSect.h"
#include "sections/core/SectionKind.h"
#include "sections/recovery/CRecupRotativoSect.h"
#include "sections/recovery/CRecupStaticoSect.h"
#include "sections/recovery/RecoveryInputCheck.h"
#include "sections/recovery/RecoveryTextIds.h"
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/DemoUnitSize.h"
#include "support/RecordingSink.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <gtest/gtest.h>

namespace {

constexpr int kFittedDamper = 584;   // accessory 221: a damper, not only its opening

// The figures that must survive a save and a load: what the engine chose (kind, model, efficiency)
// and what the unit derives from it (price, weight, length).
struct RecoveryFacts
{
    int kind = 0;
    bool calculated = false;
    QString model;
    Currency price;
    double weight = 0.0;
    double length = 0.0;
    double ecodesign = 0.0;

    // The defaulted comparison takes each field exactly, the doubles included, with no tolerance.
    // A stored solution that lost digits on its way through the database would make the reopened
    // unit differ from the saved one.
    bool operator==(const RecoveryFacts&) const = default;
};

// Collects the facts of the unit's exchangers in section order and passes over sections of other
// classes. Order and count matter to the callers, since two vectors are equal only with the same
// elements in the same places.
std::vector<RecoveryFacts> FactsOf(COffer& unit)
{
    std::vector<RecoveryFacts> facts;
    for (int i = 0; i < unit.GetSectionCount(); ++i) {
        auto* s = dynamic_cast<CRecuperatoreSect*>(unit.GetSectionAt(i));
        if (!s)
            continue;
        // CalcPrice runs here, so a unit whose damper grids are to be priced needs its part prices
        // set before FactsOf is called.
        facts.push_back({s->GetKind(), s->IsCalculated(), s->ChosenSummary().model, s->CalcPrice(), s->GetWeight(),
                         s->GetLength(), s->GetEcodesignEfficiency()});
    }
    return facts;
}

// The same tests run once per SQL dialect, the test parameter. The fixture owns a fresh archive
// per test, so rows that a test saves or spoils do not reach another one.
class RecoveryUnitTest : public ::testing::TestWithParam<SqlDialect>
{
protected:
    // For PostgreSQL the offers database alone is switched over, after the archive and the
    // sessions are up; the catalogue databases stay as the archive opened them. A skip raised in
    // the helper also keeps the test body from running.
    void SetUp() override
    {
        ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
        ASSERT_TRUE(m_sessions.IsOpen()) << m_sessions.Error().toStdString();
        ASSERT_TRUE(g_PrintLanguage.Open(QStringLiteral("Italiano"), m_archive.Databases().m_dbLanguage));
        if (GetParam() == SqlDialect::PostgreSQL)
            OpenPostgresOffers();
    }
    // Runs after a skipped or failed test as well. The schema name stays empty on SQLite and when
    // the server is not configured, and then there is nothing to drop. The fixture's members still
    // exist at this point, so the offers session can carry the statement.
    void TearDown() override
    {
        if (!m_schema.isEmpty())
            m_archive.Databases().m_dbOfferte.ExecuteSQL("DROP SCHEMA " + m_schema + " CASCADE");
    }

    // Moves the offers database to the test server in a fixed order: open the session, create a
    // schema of its own, point the search path at it, then run the table script. The script has to
    // come last so that its unqualified table names land in the new schema.
    void OpenPostgresOffers()
    {
        if (!qEnvironmentVariableIsSet("OVU_TEST_PG_LINK"))
            GTEST_SKIP() << "no PostgreSQL test server (OVU_TEST_PG_LINK)";
        DataSource source;
        QString error;
        ASSERT_TRUE(OpenDataSource(qEnvironmentVariable("OVU_TEST_PG_LINK"), source, error)) << error.toStdString();
        CDBCmdBase& offers = m_archive.Databases().m_dbOfferte;
        ASSERT_TRUE(offers.OpenSession(source)) << offers.LastError().toStdString();
        // A random name keeps parallel or repeated runs apart on one server. The letter in front
        // is needed because the 32 hex digits may begin with a digit, which an unquoted SQL
        // identifier must not.
        m_schema = "r" + QUuid::createUuid().toString(QUuid::Id128);
        ASSERT_TRUE(offers.ExecuteSQL("CREATE SCHEMA " + m_schema));
        // The search path belongs to the session, so the store's later statements reach the
        // schema's tables without naming it, as long as they use this same connection.
        ASSERT_TRUE(offers.ExecuteSQL("SET search_path TO " + m_schema));
        QFile f(QStringLiteral(OVU_SOURCE_DIR "/db/schema/offerte.sql"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
        // The script runs on the connection of the session opened above; another connection would
        // not have the search path just set.
        QSqlDatabase db = offers.Database();
        ASSERT_TRUE(SqlScript::Run(db, QString::fromUtf8(f.readAll()), SqlDialect::PostgreSQL, error)) << error.toStdString();
    }

    // A unit of DEMO 10 holding a plate and a rotary section, both calculated and applied.
    void BuildUnit(COffer& unit)
    {
        unit.EditHeader([&](COfferteRowAccessor& header) { header.Cliente = QStringLiteral("Demo customer"); });
        unit.EditRow([&](COfferteRigheRowAccessor& row) { row.portatarip = 4000; });
        ASSERT_TRUE(DemoUnitSize::Choose(unit, m_archive.Databases().m_dbMacchine, 10, 5000));
        unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Serie = 1; });
        for (int kind : {kPlateRecovery, kRotaryRecovery})
            ASSERT_NE(unit.AddSection(kind, -1), nullptr) << "kind " << kind;
        unit.ValidateSections(true);   // the new sections take the unit's states and flows
        // Each section goes through the same steps: fit the damper, check the flows it took over,
        // rate, choose, apply. Calculate returns a list of candidates, and ApplySolution makes one
        // of them the section's solution.
        for (int i = 0; i < unit.GetSectionCount(); ++i) {
            auto* s = dynamic_cast<CRecuperatoreSect*>(unit.GetSectionAt(i));
            ASSERT_NE(s, nullptr);
            // The outdoor damper fitted, as chosen in its grid (the catalogue default is the opening only).
            ASSERT_EQ(s->GetDamper(CRecuperatoreSect::kOutdoorDamper)
                          .SetAccessoryValue(RecoveryDamperCodes::kFittedAccessory, kFittedDamper), 0);
            // Supply and return flows differ on purpose, 5000 and 4000 m³/h, so a section that
            // took them the wrong way round would show here.
            EXPECT_DOUBLE_EQ(s->GetInputs().PORTESTERNA, 5000.0);
            EXPECT_DOUBLE_EQ(s->GetInputs().PORTESPULSA, 4000.0);
            const RecoverySelection selection = s->Calculate();
            ASSERT_FALSE(selection.Failed()) << selection.message.toStdString();
            const int chosen = selection.AutomaticChoice();
            // AutomaticChoice gives -1 when no row is listed. The check comes before the index is
            // used on the rows below.
            ASSERT_GE(chosen, 0);
            ASSERT_TRUE(s->ApplySolution(selection, chosen));
            EXPECT_EQ(s->ChosenSummary().model, selection.rows[chosen].model);
        }
        // The first validation ran before the sections had a solution, so its result was not
        // looked at. Here both are applied, and the unit as a whole has to pass.
        ASSERT_TRUE(unit.ValidateSections(true));
    }

    CatalogueArchive m_archive;
    AppSessions m_sessions{m_archive};
    RecordingSink m_sink;
    QString m_schema;
};

} // namespace

// The full round trip: build, price, save, load and compare. Calculate is not called on the
// reopened unit, so its facts have to come from the stored solutions.
TEST_P(RecoveryUnitTest, BothExchangersArePricedSavedAndReopenedAsChosen)
{
    COffer unit;
    BuildUnit(unit);
    const UnitPartPrices partPrices(unit);   // the damper grids, as the unit's costing hands them out
    // The unit is given the address, so the price object is kept in scope while FactsOf asks for
    // prices.
    unit.SetPartPrices(&partPrices);
    const std::vector<RecoveryFacts> before = FactsOf(unit);
    ASSERT_EQ(before.size(), 2U);
    for (int i = 0; i < unit.GetSectionCount(); ++i) {
        auto* s = dynamic_cast<CRecuperatoreSect*>(unit.GetSectionAt(i));
        // A fitted damper needs at least one panel with a face larger than zero. Checking both
        // sizes through their product also catches one of them being zero.
        const PanelDivisionInfo& outdoor = s->GetDamper(CRecuperatoreSect::kOutdoorDamper).GetPanelDivision();
        EXPECT_GE(outdoor.m_nCount, 1) << "kind " << s->GetKind();
        EXPECT_GT(outdoor.m_dFirstSize * outdoor.m_dSecondSize, 0.0) << "kind " << s->GetKind();
        EXPECT_EQ(s->GetNestedParts().size(), 3U);
    }
    for (const RecoveryFacts& f : before) {
        EXPECT_TRUE(f.calculated);
        EXPECT_FALSE(f.price.IsInvalidPrice()) << "kind " << f.kind;
        EXPECT_GT(f.price, Currency()) << "kind " << f.kind;
        EXPECT_GT(f.weight, 0.0) << "kind " << f.kind;
        EXPECT_GT(f.length, 0.0) << "kind " << f.kind;
        // 73.0 is where the Ecodesign judgement turns, but that judgement rounds to one decimal
        // first: 72.96 counts as 73.0 there and would still fail this stricter comparison.
        EXPECT_GE(f.ecodesign, 73.0) << "kind " << f.kind;
        EXPECT_TRUE(f.model.startsWith(QLatin1String("DEMO"))) << f.model.toStdString();
    }

    COfferStore store(m_archive.Databases());
    ASSERT_TRUE(store.Save(unit)) << m_sink.errors.join("; ").toStdString();
    COffer reopened;
    // The unit is found again by the offer and row ids, read from the saved unit after Save has
    // returned.
    ASSERT_TRUE(store.LoadUnit(reopened, unit.Header().IDOffer, unit.Row().IDOfferRighe, false))
        << m_sink.errors.join("; ").toStdString();
    ASSERT_TRUE(reopened.ValidateSections(true));
    // The reopened unit gets price data built from itself. Sharing the first unit's would hide a
    // damper that was not restored.
    const UnitPartPrices reopenedPrices(reopened);
    reopened.SetPartPrices(&reopenedPrices);
    EXPECT_EQ(FactsOf(reopened), before);
    // Asks for silence too: an error reported along the way fails the test even if the facts
    // agree.
    EXPECT_TRUE(m_sink.errors.isEmpty()) << m_sink.errors.join("; ").toStdString();
}

// A reopened unit keeps its parts as saved: the upright layout stored with its plate does not
// stack the unit's parts while it loads.
TEST_P(RecoveryUnitTest, AReopenedPlateLeavesTheUnitsPartsAsSaved)
{
    COffer unit;
    BuildUnit(unit);
    // Finds the first plate by its kind, or gives -1 if there is none, so the test does not rely
    // on the order in which the sections are stored or loaded.
    const auto plateIndex = [](const COffer& u) {
        for (int i = 0; i < u.GetSectionCount(); ++i)
            if (u.GetSectionAt(i)->GetKind() == kPlateRecovery)
                return i;
        return -1;
    };
    CBaseSect* plate = unit.GetSectionAt(plateIndex(unit));
    ASSERT_NE(plate, nullptr);
    ASSERT_EQ(plate->SetAccessoryValue(CRecupStaticoSect::kLayoutAccessory, CRecupStaticoSect::kLayoutUpright), 0);
    // Shows that the parts are not stacked before saving. A value other than 0 after the load can
    // then come only from the save or the load, not from setting the layout above.
    ASSERT_EQ(unit.Row().verticale, 0);
    COfferStore store(m_archive.Databases());
    ASSERT_TRUE(store.Save(unit)) << m_sink.errors.join("; ").toStdString();
    COffer reopened;
    ASSERT_TRUE(store.LoadUnit(reopened, unit.Header().IDOffer, unit.Row().IDOfferRighe, false))
        << m_sink.errors.join("; ").toStdString();
    const CBaseSect* loaded = reopened.GetSectionAt(plateIndex(reopened));
    ASSERT_NE(loaded, nullptr);
    // Without this check the next one could pass for the wrong reason, namely that the upright
    // layout was lost and there was nothing to stack the parts.
    EXPECT_EQ(loaded->GetAccessoryValue(CRecupStaticoSect::kLayoutAccessory), CRecupStaticoSect::kLayoutUpright);
    EXPECT_EQ(reopened.Row().verticale, 0);
}

// A section without a solution still has inputs worth storing. The two figures changed here are
// entered on the section itself and must return exactly, while the section stays uncalculated and
// not valid.
TEST_P(RecoveryUnitTest, AnUncalculatedSectionKeepsWhatTheUserEntered)
{
    COffer unit;
    unit.EditRow([&](COfferteRigheRowAccessor& row) { row.portatarip = 4000; });
    ASSERT_TRUE(DemoUnitSize::Choose(unit, m_archive.Databases().m_dbMacchine, 10, 5000));
    auto* plate = dynamic_cast<CRecupStaticoSect*>(unit.AddSection(kPlateRecovery, -1));
    ASSERT_NE(plate, nullptr);
    // Inputs are changed on a copy and handed back whole, so the fields not touched keep the
    // values the section already had.
    RecoveryInputs inputs = plate->GetInputs();
    inputs.TEMPESTERNA = -12.5;
    inputs.DPIMPOSTATA = 180.0;
    plate->SetInputs(inputs);
    COfferStore store(m_archive.Databases());
    ASSERT_TRUE(store.Save(unit)) << m_sink.errors.join("; ").toStdString();
    COffer reopened;
    ASSERT_TRUE(store.LoadUnit(reopened, unit.Header().IDOffer, unit.Row().IDOfferRighe, false));
    // The unit has this one section, so index 0 is the plate. ValidateSections is not called
    // before the figures are read, so they are the ones the load itself restored.
    auto* back = dynamic_cast<CRecupStaticoSect*>(reopened.GetSectionAt(0));
    ASSERT_NE(back, nullptr);
    EXPECT_FALSE(back->IsCalculated());
    EXPECT_FALSE(back->IsValid());
    EXPECT_DOUBLE_EQ(back->GetInputs().TEMPESTERNA, -12.5);
    EXPECT_DOUBLE_EQ(back->GetInputs().DPIMPOSTATA, 180.0);
}

TEST_P(RecoveryUnitTest, AnUnreadableStoredSolutionFailsTheLoadNamingTheSection)
{
    COffer unit;
    BuildUnit(unit);
    COfferStore store(m_archive.Databases());
    ASSERT_TRUE(store.Save(unit));
    // Without a WHERE clause this spoils the solutions of both sections. It reaches only rows of
    // this test, because the archive, or the schema on PostgreSQL, is its own. The new text is not
    // JSON at all, unlike the well-formed but impossible figures of the next test.
    ASSERT_TRUE(m_archive.Databases().m_dbOfferte.ExecuteSQL(QStringLiteral("UPDATE SEZIONE_RECUP_SOLUZIONE SET SOLUZIONE = 'broken'")));
    COffer reopened;
    EXPECT_FALSE(store.LoadUnit(reopened, unit.Header().IDOffer, unit.Row().IDOfferRighe, false));
    EXPECT_TRUE(m_sink.errors.join(" ").contains(QStringLiteral("stored exchanger solution"))) << m_sink.errors.join("; ").toStdString();
}

// A stored or imported solution of the right types but with figures no exchanger has opens as not
// valid, its title naming the field: it neither prices nor measures the section.
TEST_P(RecoveryUnitTest, AStoredSolutionOutOfRangeOpensNotValidNamingTheField)
{
    COffer unit;
    BuildUnit(unit);
    COfferStore store(m_archive.Databases());
    ASSERT_TRUE(store.Save(unit));
    QSqlDatabase db = m_archive.Databases().m_dbOfferte.Database();
    QSqlQuery rows(db);
    ASSERT_TRUE(rows.exec(QStringLiteral("SELECT IDSezOfferta, SOLUZIONE FROM SEZIONE_RECUP_SOLUZIONE")));
    // The changed texts are gathered first and written afterwards, so the table is not updated
    // while the query is still walking through it.
    std::vector<std::pair<int, QString>> patched;
    while (rows.next()) {
        QJsonObject o = QJsonDocument::fromJson(rows.value(1).toString().toUtf8()).object();
        // The two engines store different fields, and the presence of WheelCount tells a wheel's
        // solution from a plate's.
        if (o.contains(QStringLiteral("WheelCount"))) {   // the wheel of the case
            o[QStringLiteral("WheelCount")] = -3;
            // If this depth were used, the section length rule (depth plus 300, rounded up to 10)
            // would give 9,000,300 mm. The length check at the end of the test would catch it.
            o[QStringLiteral("WheelDepth")] = 9e6;
            o[QStringLiteral("Weight")] = -500;
        } else {
            o[QStringLiteral("rPESO")] = -40;
        }
        patched.emplace_back(rows.value(0).toInt(), QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact)));
    }
    // One stored solution per exchanger; with fewer, the loop below would leave a section
    // unspoiled.
    ASSERT_EQ(patched.size(), 2U);
    for (const auto& [id, text] : patched) {
        QSqlQuery update(db);
        ASSERT_TRUE(update.prepare(QStringLiteral("UPDATE SEZIONE_RECUP_SOLUZIONE SET SOLUZIONE = ? WHERE IDSezOfferta = ?")));
        // The values are bound by position, the text first and the id second, as the placeholders
        // stand in the statement.
        update.addBindValue(text);
        update.addBindValue(id);
        ASSERT_TRUE(update.exec()) << update.lastError().text().toStdString();
    }
    COffer reopened;
    // The load succeeds here, in contrast to the unreadable text: figures out of range make the
    // section not valid but do not keep the unit from opening.
    ASSERT_TRUE(store.LoadUnit(reopened, unit.Header().IDOffer, unit.Row().IDOfferRighe, false))
        << m_sink.errors.join("; ").toStdString();
    for (int i = 0; i < reopened.GetSectionCount(); ++i) {
        auto* s = dynamic_cast<CRecuperatoreSect*>(reopened.GetSectionAt(i));
        ASSERT_NE(s, nullptr);
        // The wheel carries three bad figures, and the one expected in its title is WheelCount;
        // the plate carries just one.
        const QString field = s->GetKind() == kRotaryRecovery ? QStringLiteral("WheelCount = -3") : QStringLiteral("rPESO = -40");
        EXPECT_FALSE(s->IsValid()) << "kind " << s->GetKind();
        EXPECT_TRUE(s->GetMessageText().contains(field)) << s->GetMessageText().toStdString();
        // The section must not take its measures from the refused solution: the stored depth would
        // far exceed 5000 mm, and the stored weights are negative.
        EXPECT_LT(s->GetLength(), 5000.0) << "kind " << s->GetKind();
        EXPECT_GE(s->GetWeight(), 0.0) << "kind " << s->GetKind();
    }
}

// The parameter names become part of the test names, so they have to be unique and made of
// letters, digits or underscores. The PostgreSQL runs are skipped unless OVU_TEST_PG_LINK is set.
INSTANTIATE_TEST_SUITE_P(Dialects, RecoveryUnitTest, ::testing::Values(SqlDialect::SQLite, SqlDialect::PostgreSQL),
                         [](const auto& info) { return info.param == SqlDialect::SQLite ? "SQLite" : "PostgreSQL"; });

TEST(RecoveryUnitAirTest, TheRecoveryWarmsTheWinterOutdoorAirOfTheUnit)
{
    CatalogueArchive archive;
    ASSERT_TRUE(archive.IsReady()) << archive.Error().toStdString();
    AppSessions sessions(archive);
    ASSERT_TRUE(sessions.IsOpen());
    COffer unit;
    unit.EditRow([&](COfferteRigheRowAccessor& row) { row.portatarip = 5000; });
    ASSERT_TRUE(DemoUnitSize::Choose(unit, archive.Databases().m_dbMacchine, 10, 5000));
    auto* wheel = dynamic_cast<CRecupRotativoSect*>(unit.AddSection(kRotaryRecovery, -1));
    ASSERT_NE(wheel, nullptr);
    unit.ValidateSections(true);
    // The hand calculation below is valid only if the wheel was rated at the unit's own
    // temperatures, so this is settled first.
    EXPECT_DOUBLE_EQ(wheel->GetInputs().TEMPESTERNA, unit.GetWinterOutdoor().dTemp);
    EXPECT_DOUBLE_EQ(wheel->GetInputs().TEMPESPULSA, unit.GetWinterRecirculated().dTemp);
    const RecoverySelection selection = wheel->Calculate();
    ASSERT_TRUE(wheel->ApplySolution(selection, selection.AutomaticChoice()));
    ASSERT_TRUE(unit.UpdateAirStates());
    const double t0 = unit.GetWinterOutdoor().dTemp, t1 = unit.GetWinterRecirculated().dTemp;
    const double eta = wheel->GetWinterResult().TemperatureEfficiency / 100.0;
    // Hand calculation: t = t_outdoor + η_t (t_room − t_outdoor) with the wheel's own η_t.
    EXPECT_NEAR(unit.GetWinterRecoveryOutlet().dTemp, t0 + eta * (t1 - t0), 0.01);
    // A second, looser comparison with the outlet the engine itself reports; the unit works its
    // value out from the efficiency, so the two need not agree to the last digit.
    EXPECT_NEAR(unit.GetWinterRecoveryOutlet().dTemp, wheel->GetWinterResult().SupplyOutletTemperature, 0.2);
}

TEST(RecoveryUnitAirTest, MixedAirChangesByTheOutdoorShareOnly)
{
    CatalogueArchive archive;
    ASSERT_TRUE(archive.IsReady()) << archive.Error().toStdString();
    AppSessions sessions(archive);
    ASSERT_TRUE(sessions.IsOpen());
    COffer unit;
    unit.EditRow([&](COfferteRigheRowAccessor& row) { row.portatarip = 5000; });
    ASSERT_TRUE(DemoUnitSize::Choose(unit, archive.Databases().m_dbMacchine, 10, 5000));
    auto* wheel = dynamic_cast<CRecupRotativoSect*>(unit.AddSection(kRotaryRecovery, -1));
    ASSERT_NE(wheel, nullptr);
    unit.ValidateSections(true);
    RecoveryInputs inputs = wheel->GetInputs();
    // The wheel is now rated at 2500 m³/h each way instead of the unit's 5000. This comes after
    // ValidateSections, because that call hands the sections the unit's states and flows.
    inputs.PORTESTERNA = inputs.PORTESPULSA = 2500.0;
    inputs.TEMPESTERNA = -5.0;
    inputs.TEMPESPULSA = 20.0;
    wheel->SetInputs(inputs);
    const RecoverySelection selection = wheel->Calculate();
    ASSERT_TRUE(wheel->ApplySolution(selection, selection.AutomaticChoice())) << selection.message.toStdString();
    const double eta = wheel->GetWinterResult().TemperatureEfficiency / 100.0;
    // Keeps the following checks from passing on a wheel that does next to nothing: above 0.5 the
    // mixture must warm by more than 0.5 × 0.5 × 25 = 6.25 K, far beyond the tolerance.
    ASSERT_GT(eta, 0.5);
    // 2500 m³/h of outdoor air at -5 °C mixed with 2500 m³/h of room air at 20 °C gives about
    // 7.5 °C. Hand calculation: only the outdoor half is warmed, by η (20 − (−5)), so the
    // mixture warms by 0.5 × η × 25 K; treating the whole mixture would give η (20 − 7.5).
    const TreatmentStep step = wheel->TreatAir({7.5, 50.0, 5000.0}, TreatmentAir::Season::Winter);
    ASSERT_TRUE(step.treated);
    // The outdoor share is the wheel's 2500 m³/h over the 5000 m³/h arriving, 0.5. With an
    // efficiency of 0.8, for example, the outlet would be 7.5 + 0.5 × 0.8 × 25 = 17.5 °C.
    EXPECT_NEAR(step.outlet.temp, 7.5 + 0.5 * eta * 25.0, 0.01);
    // All outdoor air: the air that arrives is the outdoor air.
    const TreatmentStep pure = wheel->TreatAir({-5.0, 80.0, 2500.0}, TreatmentAir::Season::Winter);
    // The arriving flow equals the wheel's outdoor flow, so the share is 1 and the full rise
    // applies; at 0.8 that would be -5 + 20 = 15 °C.
    EXPECT_NEAR(pure.outlet.temp, -5.0 + eta * 25.0, 0.01);

    // The chart: the mixture, then the outdoor stream from "E" through the exchanger, then the
    // new mixture "M".
    const UnitTreatmentResult pass = UnitTreatmentPass::Run({wheel}, TreatmentAir::Season::Winter, {7.5, 50.0, 5000.0});
    ASSERT_EQ(pass.points.size(), 4U);
    EXPECT_EQ(pass.points[1].label, QStringLiteral("E"));
    // The pen is lifted to reach "E", so no line joins the mixture to the outdoor air. It is down
    // for the next point, which draws the exchanger's own line.
    EXPECT_TRUE(pass.points[1].penUp);
    EXPECT_DOUBLE_EQ(pass.points[1].temp, -5.0);
    EXPECT_NEAR(pass.points[2].temp, -5.0 + eta * 25.0, 0.01);
    EXPECT_FALSE(pass.points[2].penUp);
    EXPECT_EQ(pass.points[3].label, QStringLiteral("M"));
    EXPECT_NEAR(pass.points[3].temp, 7.5 + 0.5 * eta * 25.0, 0.01);
    // Air that is all outdoor air draws no separate stream.
    EXPECT_EQ(UnitTreatmentPass::Run({wheel}, TreatmentAir::Season::Winter, {-5.0, 80.0, 2500.0}).points.size(), 2U);
}

// One bad input and the message it must raise. The change is a plain function pointer, so the
// lambdas in the table cannot capture anything.
struct RefusalCase
{
    const char* name;
    void (*change)(RecoveryInputs&);
    int textId;
};

class RecoveryRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

// Starts from inputs that are meant to pass and spoils one thing per case, so the message id
// points to that rule. A refusal returns no rows and leaves the section uncalculated.
TEST_P(RecoveryRefusalTest, BadInputIsRefusedBeforeTheSectionIsTouched)
{
    // The plate has no unit behind it, so the temperatures are judged by the default limits; the
    // unit's own limits have their test further down.
    CRecupStaticoSect plate(nullptr);
    RecoveryInputs inputs;
    inputs.PORTESTERNA = inputs.PORTESPULSA = 5000.0;
    GetParam().change(inputs);
    plate.SetInputs(inputs);
    const RecoverySelection selection = plate.Calculate();
    EXPECT_EQ(selection.messageTextId, GetParam().textId);
    EXPECT_TRUE(selection.rows.empty());
    EXPECT_FALSE(plate.IsCalculated());
}

// The figures lie just outside their limits, such as 450.5 against 450 and -40.1 against -40, so a
// limit that moved slightly would show. Equal temperatures are refused because the efficiency
// divides by their difference.
INSTANTIATE_TEST_SUITE_P(Inputs, RecoveryRefusalTest, ::testing::Values(
    RefusalCase{"ZeroFlow", [](RecoveryInputs& i) { i.PORTESPULSA = 0.0; }, RecoveryTextIds::kTextZeroFlow},
    RefusalCase{"EqualTemperatures", [](RecoveryInputs& i) { i.TEMPESPULSA = i.TEMPESTERNA; }, 30070},
    RefusalCase{"DropZero", [](RecoveryInputs& i) { i.DPIMPOSTATA = 0.0; }, 30080},
    RefusalCase{"DropAbove450", [](RecoveryInputs& i) { i.DPIMPOSTATA = 450.5; }, 30150},
    RefusalCase{"HumidityAbove100", [](RecoveryInputs& i) { i.URESTERNA = 100.5; }, 30090},
    RefusalCase{"TemperatureBelowMinus40", [](RecoveryInputs& i) { i.TEMPESTERNA = -40.1; }, 90153},
    RefusalCase{"TemperatureAbove70", [](RecoveryInputs& i) { i.TEMPESPULSA = 70.1; }, 90153}),
    [](const auto& info) { return std::string(info.param.name); });



// The design temperatures are checked against the unit's own limits, not fixed ones: a unit
// allowed only −20…40 °C refuses −25 °C outdoor air that the default limits accept.
TEST(RecoveryDesignLimitsTest, TheUnitsOwnLimitsBoundTheDesignTemperatures)
{
    CatalogueArchive archive;
    AppSessions sessions{archive};
    ASSERT_TRUE(sessions.IsOpen()) << sessions.Error().toStdString();
    COffer unit;
    // The size is chosen before its limits are narrowed, since the edits below start from the size
    // data the unit then holds.
    ASSERT_TRUE(DemoUnitSize::Choose(unit, archive.Databases().m_dbMacchine, 10, 5000));
    { UnitSizeData size = unit.SizeData(); size.tempLimitMin = -20.0; unit.ApplySizeData(size); }
    { UnitSizeData size = unit.SizeData(); size.tempLimitMax = 40.0; unit.ApplySizeData(size); }
    auto* plate = dynamic_cast<CRecupStaticoSect*>(unit.AddSection(kPlateRecovery, -1));
    ASSERT_NE(plate, nullptr);
    RecoveryInputs inputs;
    inputs.PORTESTERNA = inputs.PORTESPULSA = 5000.0;
    inputs.TEMPESTERNA = -25.0;
    plate->SetInputs(inputs);
    EXPECT_EQ(plate->Calculate().messageTextId, RecoveryTextIds::kTextDesignTemperatures);
    inputs.TEMPESTERNA = -20.0;   // a limit itself passes
    // With the outdoor air exactly on its limit, the refusal can come only from the room air, 40.5
    // against 40.
    inputs.TEMPESPULSA = 40.5;
    plate->SetInputs(inputs);
    EXPECT_EQ(plate->Calculate().messageTextId, RecoveryTextIds::kTextDesignTemperatures);
    // The same inputs without the unit's limits are accepted, which shows that the refusal above
    // came from the unit and not from a fixed rule.
    EXPECT_EQ(RecoveryInputCheck::Check(inputs), 0) << "the default limits take it";
}
