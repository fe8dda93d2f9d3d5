// The production info of a unit (its edited panels and their machinings, and its production
// layout: section lengths, module dimensions, omega profiles, walls with panels) stored with the
// offer's save in one transaction and read back with the unit's load, on SQLite and on the PostgreSQL
// test server (OVU_TEST_PG_LINK); an injected failure leaves every table as it was.
#include "offer/COffer.h"
#include "offer/storage/COfferStore.h"
#include "platform/SqlScript.h"
#include "production/ProductionInfoStore.h"
#include "production/ProductionLayoutEdit.h"
#include "production/ProductionLayoutStore.h"
#include "production/ProductionSession.h"
#include "production/ReinforcementEdit.h"
#include "production/UnitPanelisation.h"
#include "production/UnitProductionData.h"
#include "sections/core/SectionKind.h"
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/DemoUnitSize.h"
#include "support/RecordingSink.h"

#include <QFile>
#include <QUuid>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

const SectionDoor kDoor{600.0, 900.0, 1, 120.0, 1, false};

const QStringList kTables{QStringLiteral("OFFERTE_RIGHE"),
                          QStringLiteral("OFFERTA_PANNELLI"),
                          QStringLiteral("OFFERTA_LAVORAZIONI_PANNELLI"),
                          QStringLiteral("OFFERTE_ESECUTIVO"),
                          QStringLiteral("[OFFERTE ESECUTIVO - MODULI]"),
                          QStringLiteral("[OFFERTE RIGHE - MODULI ESECUTIVO]"),
                          QStringLiteral("[OFFERTE ESECUTIVO - PARETI MODULI]")};

// The stored columns of an omega profile.
auto StoredColumns(const StoredLayout::Omega& row)
{
    const infoOmega& o = row.omega;
    return std::make_tuple(row.module, row.wall, o.POSXOMEGA, o.POSYOMEGA, o.LUNGHEZZA, o.ORIZZONTALE, o.SOLODIVISIONE,
                           o.TIPOPROFILO, o.ESCLUDI, o.SECTIONNO);
}

class ProductionInfoStoreTest : public ::testing::TestWithParam<SqlDialect>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
        ASSERT_TRUE(m_sessions.IsOpen()) << m_sessions.Error().toStdString();
        if (GetParam() == SqlDialect::PostgreSQL)
            OpenPostgresOffers();
        m_store = std::make_unique<COfferStore>(m_archive.Databases());
    }
    void TearDown() override
    {
        if (!m_schema.isEmpty())
            Offers().ExecuteSQL("DROP SCHEMA " + m_schema + " CASCADE");
    }
    CDBCmdBase& Offers() { return m_archive.Databases().m_dbOfferte; }

    void OpenPostgresOffers()
    {
        if (!qEnvironmentVariableIsSet("OVU_TEST_PG_LINK"))
            GTEST_SKIP() << "no PostgreSQL test server (OVU_TEST_PG_LINK)";
        DataSource source;
        QString error;
        ASSERT_TRUE(OpenDataSource(qEnvironmentVariable("OVU_TEST_PG_LINK"), source, error)) << error.toStdString();
        ASSERT_TRUE(Offers().OpenSession(source)) << Offers().LastError().toStdString();
        m_schema = "p" + QUuid::createUuid().toString(QUuid::Id128);
        ASSERT_TRUE(Offers().ExecuteSQL("CREATE SCHEMA " + m_schema));
        ASSERT_TRUE(Offers().ExecuteSQL("SET search_path TO " + m_schema));
        QFile f(QStringLiteral(OVU_SOURCE_DIR "/db/schema/offerte.sql"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
        QSqlDatabase db = Offers().Database();
        ASSERT_TRUE(SqlScript::Run(db, QString::fromUtf8(f.readAll()), SqlDialect::PostgreSQL, error))
            << error.toStdString();
    }

    // A demo unit of three sections that need no calculation, panelised, with its panels edited: a circular cut-out on the
    // first panel and a door.
    void BuildUnit(COffer& unit)
    {
        ASSERT_TRUE(DemoUnitSize::Choose(unit, m_archive.Databases().m_dbMacchine, 2, 4000));
        unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Serie = 1; });
        for (int kind : {kCellFilter, kSilencer, kPlenum})
            ASSERT_NE(unit.AddSection(kind, -1), nullptr) << "kind " << kind;
        unit.ValidateSections(true);
        for (int i = 0; i < unit.GetSectionCount(); ++i)
            ASSERT_TRUE(unit.GetSectionAt(i)->IsValid()) << "section " << i + 1;
        QString error;
        ASSERT_TRUE(UnitPanelisation(unit).RecalcStructure(true, error)) << error.toStdString();
        UnitProductionData& data = UnitProductionData::Of(unit);
        svilPann& first = data.modules.at(0).Wall(2).Sviluppi.at(0);
        first.machining.push_back(lavPann{1, 1, 300.0, 400.0, 0.0, 100, 100, 1, 1});
        first.machining.push_back(lavPann{2, 1, 50.0, 60.0, 0.0, 200, 150, 1, 1});
        first.codice = QString(60, QLatin1Char('P'));   // longer than the column's 50 characters
        svilPann& door = data.modules.at(0).Wall(4).Sviluppi.at(0);
        door.bDoor = 1;
        door.hinge = static_cast<short>(kDoor.inc);   // its section's side, as the machining dialog sets it
        unit.GetSectionAt(0)->SetDoor(kDoor);   // the section under the door panel
        data.stored.edited = true;
    }

    // Every row of the three tables, keys left out, in key order.
    QStringList Dump()
    {
        QStringList rows;
        for (const QString& table : kTables) {
            DbQuery q;
            EXPECT_TRUE(Offers().OpenQuery(q, "SELECT * FROM " + table + " ORDER BY 1"));
            for (; !q.IsEOF(); q.MoveNext()) {
                QStringList values;
                for (int c = 1; c <= q.ColumnCount(); ++c)
                    values << q.Value(c).toString();
                rows << table + ": " + values.join('|');
            }
        }
        return rows;
    }
    int Count(const QString& table, int id)
    {
        DbQuery q;
        EXPECT_TRUE(Offers().OpenQuery(q, "SELECT COUNT(*) FROM " + table + " WHERE IDOfferRighe = ?", {id}));
        return q.GetInt(1);
    }

    CatalogueArchive m_archive;
    AppSessions m_sessions{m_archive};
    RecordingSink m_sink;
    QString m_schema;
    std::unique_ptr<COfferStore> m_store;
};

// The same archive on SQLite only.
class ProductionInfoStoreSqliteTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
        ASSERT_TRUE(m_sessions.IsOpen()) << m_sessions.Error().toStdString();
    }
    CatalogueArchive m_archive;
    AppSessions m_sessions{m_archive};
    RecordingSink m_sink;
};

} // namespace

TEST_P(ProductionInfoStoreTest, EditedPanelsTravelWithTheOfferSaveAndLoad)
{
    COffer unit;
    BuildUnit(unit);
    ASSERT_TRUE(m_store->Save(unit));
    const UnitProductionData& saved = UnitProductionData::Of(unit);
    const StoredPanels expected = ProductionInfoStore::FromModules(saved.modules);
    const int id = unit.Row().IDOfferRighe;
    EXPECT_EQ(Count(QStringLiteral("OFFERTA_PANNELLI"), id), static_cast<int>(expected.panels.size()));
    EXPECT_EQ(Count(QStringLiteral("OFFERTA_LAVORAZIONI_PANNELLI"), id), 2);

    COffer loaded;
    UnitProductionData::Of(loaded);
    ASSERT_TRUE(m_store->LoadUnit(loaded, unit.Header().IDOffer, id, false));
    const UnitProductionData* read = UnitProductionData::Find(loaded);
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->stored.panels.size(), expected.panels.size());
    StoredPanels cut = expected;
    cut.panels[0].panel.codice.truncate(ProductionInfoStore::kCodeChars);
    for (StoredPanel& row : cut.panels) {
        for (lavPann& l : row.panel.machining)
            l.section = 0;   // the machining's section is not stored
        row.panel.mark = 0;   // nor the mark its section set while it was panelised
    }
    for (size_t i = 0; i < cut.panels.size(); ++i)
        EXPECT_EQ(read->stored.panels[i].panel, cut.panels[i].panel) << "panel " << i;

    // Applied to the modules of the reloaded unit, and saved again unchanged without editing.
    QString error;
    ASSERT_TRUE(UnitPanelisation(loaded).RecalcStructure(true, error)) << error.toStdString();
    UnitProductionData& reloaded = UnitProductionData::Of(loaded);
    ASSERT_TRUE(ProductionInfoStore::Apply(reloaded.stored, reloaded.modules, 0, error)) << error.toStdString();
    EXPECT_EQ(reloaded.modules.at(0).Wall(2).Sviluppi.at(0).machining.size(), 2u);
    EXPECT_EQ(reloaded.modules.at(0).Wall(4).Sviluppi.at(0).bDoor, 1);
    EXPECT_EQ(loaded.GetSectionAt(0)->Door(), kDoor);
    ASSERT_TRUE(m_store->Save(loaded));
    EXPECT_EQ(Count(QStringLiteral("OFFERTA_PANNELLI"), loaded.Row().IDOfferRighe),
              static_cast<int>(expected.panels.size()));
}

TEST_P(ProductionInfoStoreTest, AFailingSaveLeavesEveryTableAsItWas)
{
    COffer unit;
    BuildUnit(unit);
    ASSERT_TRUE(m_store->Save(unit));
    if (GetParam() == SqlDialect::PostgreSQL) {
        ASSERT_TRUE(Offers().ExecuteSQL("CREATE FUNCTION refuse() RETURNS trigger LANGUAGE plpgsql AS "
                                        "'BEGIN RAISE EXCEPTION ''injected failure''; END'"));
        ASSERT_TRUE(Offers().ExecuteSQL("CREATE TRIGGER refuse_machining BEFORE INSERT ON OFFERTA_LAVORAZIONI_PANNELLI "
                                        "FOR EACH ROW EXECUTE FUNCTION refuse()"));
    } else {
        ASSERT_TRUE(Offers().ExecuteSQL("CREATE TRIGGER refuse_machining BEFORE INSERT ON OFFERTA_LAVORAZIONI_PANNELLI "
                                        "BEGIN SELECT RAISE(ABORT, 'injected failure'); END"));
    }
    const QStringList before = Dump();
    UnitProductionData::Of(unit).modules.at(0).Wall(2).Sviluppi.at(0).machining.at(0).sx = 120;
    EXPECT_FALSE(m_store->Save(unit));
    EXPECT_EQ(Dump(), before);
    QString error;
    EXPECT_FALSE(ProductionInfoStore::Save(Offers(), unit.Row().IDOfferRighe, UnitProductionData::Of(unit), error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(Dump(), before);
}

TEST_P(ProductionInfoStoreTest, StoredRowsThatDoNotFitTheUnitChangeNothing)
{
    COffer unit;
    BuildUnit(unit);
    UnitProductionData& data = UnitProductionData::Of(unit);
    StoredPanels stored = ProductionInfoStore::FromModules(data.modules);
    stored.panels.back().module = static_cast<int>(data.modules.size());   // a module the unit no longer has
    const std::vector<infoPannelliSezione> before = data.modules;
    QString error;
    EXPECT_FALSE(ProductionInfoStore::Apply(stored, data.modules, 0, error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(data.modules, before);
    StoredPanels none;
    EXPECT_FALSE(ProductionInfoStore::Read(Offers(), -1, none, error));

    // A stored layout naming a wall the modules do not have changes no module, and production
    // mode says so and computes the layout again.
    StoredLayout layout = ProductionLayoutStore::FromUnit(unit, data, true);
    layout.walls.front().shown.fill(false);
    layout.omegas.push_back({0, StoredLayout::kWallCount, infoOmega()});
    EXPECT_FALSE(ProductionLayoutStore::ApplyToModules(layout, data));
    EXPECT_EQ(data.modules, before);
    data.layout = layout;
    data.layoutAsked = true;
    QString warning;
    ASSERT_TRUE(ProductionSession::Open(unit, error, warning)) << error.toStdString();
    EXPECT_FALSE(warning.isEmpty());
    EXPECT_TRUE(data.modules.at(0).IsWallShown(5));
}

// Production mode opened on the unit, the roof of the first module left without panels and its
// start moved: the save writes one layout row per section, module and omega profile, and the
// reloaded unit reopens production with the same walls, modules and profiles.
TEST_P(ProductionInfoStoreTest, AnEditedLayoutTravelsWithTheOfferAndReopensProduction)
{
    COffer unit;
    BuildUnit(unit);
    QString error;
    QString warning;
    ASSERT_TRUE(ProductionSession::Open(unit, error, warning)) << error.toStdString();
    UnitProductionData& data = UnitProductionData::Of(unit);
    infoPannelliSezione& first = data.modules.at(0);
    first.wallShown[4] = false;
    first.Wall(5).Sviluppi.clear();
    first.Wall(5).Omega.clear();
    first.startX = 25.0;
    infoOmega divider;   // a vertical divider the engineer adds to the side wall
    divider.POSXOMEGA = 400.0;
    divider.LUNGHEZZA = 1000.0;
    divider.SECTIONNO = 1;
    AddOmegaProfile(first.Wall(2), divider);
    UnitPanelisation(unit).BuildWallPanels(0, 2);
    data.modulesEdited = true;
    ProductionSession::KeepLayout(unit);
    const StoredLayout expected = data.layout;
    ASSERT_FALSE(expected.omegas.empty());
    ASSERT_TRUE(m_store->Save(unit));
    const int id = unit.Row().IDOfferRighe;
    const int modules = static_cast<int>(data.modules.size());
    EXPECT_EQ(Count(QStringLiteral("OFFERTE_ESECUTIVO"), id), unit.GetSectionCount());
    EXPECT_EQ(Count(QStringLiteral("[OFFERTE ESECUTIVO - MODULI]"), id), modules);
    EXPECT_EQ(Count(QStringLiteral("[OFFERTE ESECUTIVO - PARETI MODULI]"), id), modules);
    EXPECT_EQ(Count(QStringLiteral("[OFFERTE RIGHE - MODULI ESECUTIVO]"), id), static_cast<int>(expected.omegas.size()));

    COffer loaded;
    UnitProductionData::Of(loaded);
    ASSERT_TRUE(m_store->LoadUnit(loaded, unit.Header().IDOffer, id, false));
    const StoredLayout& read = UnitProductionData::Of(loaded).layout;
    EXPECT_EQ(read.sections, expected.sections);
    EXPECT_EQ(read.modules, expected.modules);
    EXPECT_EQ(read.walls, expected.walls);
    ASSERT_EQ(read.omegas.size(), expected.omegas.size());
    for (size_t i = 0; i < read.omegas.size(); ++i)
        EXPECT_EQ(StoredColumns(read.omegas[i]), StoredColumns(expected.omegas[i])) << "omega " << i;

    // Declined, the layout is computed from the sections again: the roof has its panels.
    COffer declined;
    UnitProductionData::Of(declined);
    ASSERT_TRUE(m_store->LoadUnit(declined, unit.Header().IDOffer, id, false));
    m_sink.answers << false;
    ASSERT_TRUE(ProductionSession::Open(declined, error, warning)) << error.toStdString();
    EXPECT_EQ(m_sink.questions.size(), 1);
    EXPECT_TRUE(UnitProductionData::Of(declined).modules.at(0).IsWallShown(5));

    ASSERT_TRUE(ProductionSession::Open(loaded, error, warning)) << error.toStdString();
    EXPECT_TRUE(warning.isEmpty()) << warning.toStdString();
    EXPECT_EQ(m_sink.questions.size(), 2);   // taken (the default answer)
    const infoPannelliSezione& reopened = UnitProductionData::Of(loaded).modules.at(0);
    EXPECT_FALSE(reopened.IsWallShown(5));
    EXPECT_TRUE(reopened.Wall(5).Sviluppi.empty());
    EXPECT_DOUBLE_EQ(reopened.startX, 25.0);
    ASSERT_EQ(reopened.Wall(2).Omega.size(), first.Wall(2).Omega.size());
    // the engineer's divider: the computed layout has none there (its first, at 280 mm, closes the filter's door)
    const auto& omegas = reopened.Wall(2).Omega;
    EXPECT_TRUE(std::any_of(omegas.begin(), omegas.end(), [](const infoOmega& o) { return o.POSXOMEGA == 400.0; }));
    EXPECT_EQ(reopened.Wall(2).Sviluppi.size(), first.Wall(2).Sviluppi.size());
    ASSERT_TRUE(m_store->Save(loaded));   // saved twice: still one set of rows
    EXPECT_EQ(Count(QStringLiteral("OFFERTE_ESECUTIVO"), loaded.Row().IDOfferRighe), unit.GetSectionCount());
}

// The control panel's own save and load of the layout ("Salva/Carica info esecutivo"): a unit
// never saved stores nothing and says so; a saved unit without stored layout loads nothing and
// says so; saved twice, one set of rows; an omega deleted after the save comes back with the load.
TEST_P(ProductionInfoStoreTest, TheControlPanelsSaveAndLoadOfTheLayout)
{
    COffer unit;
    BuildUnit(unit);
    QString error;
    QString warning;
    ASSERT_TRUE(ProductionSession::Open(unit, error, warning)) << error.toStdString();
    EXPECT_FALSE(ProductionLayoutEdit::Save(Offers(), unit, error));   // never saved: no row key
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(ProductionLayoutEdit::Load(Offers(), unit, error, warning));
    EXPECT_FALSE(error.isEmpty());

    ASSERT_TRUE(m_store->Save(unit));
    const int id = unit.Row().IDOfferRighe;
    ASSERT_EQ(Count(QStringLiteral("OFFERTE_ESECUTIVO"), id), 0);   // no layout taken yet
    error.clear();
    EXPECT_FALSE(ProductionLayoutEdit::Load(Offers(), unit, error, warning));
    EXPECT_FALSE(error.isEmpty());

    ASSERT_TRUE(ProductionLayoutEdit::AddOmegaAtPanel(unit, 0, 2, 0, false, false, error)) << error.toStdString();
    UnitProductionData& data = UnitProductionData::Of(unit);
    const size_t omegas = data.modules.at(0).Wall(2).Omega.size();
    ASSERT_GT(omegas, 0u);
    ASSERT_TRUE(ProductionLayoutEdit::Save(Offers(), unit, error)) << error.toStdString();
    ASSERT_TRUE(ProductionLayoutEdit::Save(Offers(), unit, error)) << error.toStdString();
    EXPECT_TRUE(data.layoutSaved);
    EXPECT_EQ(Count(QStringLiteral("OFFERTE_ESECUTIVO"), id), unit.GetSectionCount());
    EXPECT_EQ(Count(QStringLiteral("[OFFERTE RIGHE - MODULI ESECUTIVO]"), id),
              static_cast<int>(ProductionLayoutEdit::OmegaRows(data).size()));

    ASSERT_TRUE(ProductionLayoutEdit::DeleteOmega(unit, 0, 2, 0, error)) << error.toStdString();
    ASSERT_EQ(UnitProductionData::Of(unit).modules.at(0).Wall(2).Omega.size(), omegas - 1);
    EXPECT_FALSE(UnitProductionData::Of(unit).layoutSaved);
    ASSERT_TRUE(ProductionLayoutEdit::Load(Offers(), unit, error, warning)) << error.toStdString();
    EXPECT_TRUE(warning.isEmpty()) << warning.toStdString();
    EXPECT_EQ(UnitProductionData::Of(unit).modules.at(0).Wall(2).Omega.size(), omegas);
    EXPECT_TRUE(UnitProductionData::Of(unit).layoutSaved);
}

// Reinforcements edited in production mode are stored with the layout (rows of the omega table
// under the base-frame face, the removed one as not built) and come back with it; a unit whose
// reinforcements were not edited stores none and computes them again.
TEST_P(ProductionInfoStoreTest, EditedReinforcementsAreStoredAndLoadedWithTheLayout)
{
    COffer unit;
    BuildUnit(unit);
    unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Basamento = 2; });
    QString error;
    QString warning;
    ASSERT_TRUE(ProductionSession::Open(unit, error, warning)) << error.toStdString();
    ASSERT_TRUE(m_store->Save(unit));
    const int id = unit.Row().IDOfferRighe;
    const auto stored = [&] {
        DbQuery q;
        EXPECT_TRUE(Offers().OpenQuery(q,
                                       "SELECT COUNT(*) FROM [OFFERTE RIGHE - MODULI ESECUTIVO] WHERE IDOFFERRIGHE = ? "
                                       "AND FACCIA = 6 AND TIPOPROFILO = 30",
                                       {id}));
        return q.GetInt(1);
    };
    ASSERT_TRUE(ProductionLayoutEdit::Save(Offers(), unit, error)) << error.toStdString();
    EXPECT_EQ(stored(), 0) << "computed reinforcements are not stored";

    UnitProductionData& data = UnitProductionData::Of(unit);
    const infoPannelliSezione& module = data.modules.at(0);
    ASSERT_FALSE(module.baseFrame.empty());
    const ReinforcementEdit::Span span = ReinforcementEdit::SpanAt(module, 40.0, {200.0, 300.0});
    ASSERT_TRUE(ReinforcementEdit::Add(unit, 0, span, false, error)) << error.toStdString();
    const std::vector<infoRinforzo> edited = data.modules.at(0).reinforcements;
    if (edited.size() > 1) {
        ASSERT_TRUE(ReinforcementEdit::Remove(unit, 0, 0, error)) << error.toStdString();
    }
    const std::vector<infoRinforzo> saved = data.modules.at(0).reinforcements;
    ASSERT_TRUE(ProductionLayoutEdit::Save(Offers(), unit, error)) << error.toStdString();
    int bars = 0;
    for (const infoPannelliSezione& m : data.modules)
        bars += static_cast<int>(m.reinforcements.size());
    EXPECT_EQ(stored(), bars);

    ASSERT_TRUE(ReinforcementEdit::Remove(unit, 0, static_cast<int>(saved.size()) - 1, error)) << error.toStdString();
    ASSERT_TRUE(ProductionLayoutEdit::Load(Offers(), unit, error, warning)) << error.toStdString();
    EXPECT_TRUE(warning.isEmpty()) << warning.toStdString();
    const UnitProductionData& loaded = UnitProductionData::Of(unit);
    EXPECT_TRUE(loaded.reinforcementsEdited);
    ASSERT_EQ(loaded.modules.at(0).reinforcements.size(), saved.size());
    for (size_t i = 0; i < saved.size(); ++i) {
        const infoRinforzo& a = loaded.modules.at(0).reinforcements[i];
        EXPECT_EQ(a.active, saved[i].active) << i;
        EXPECT_EQ(a.vertical, saved[i].vertical) << i;
        EXPECT_DOUBLE_EQ(a.x, saved[i].x) << i;
        EXPECT_DOUBLE_EQ(a.y, saved[i].y) << i;
        EXPECT_DOUBLE_EQ(a.length, saved[i].length) << i;
    }
    int pieces = 0;
    for (const infoBasamento& piece : loaded.modules.at(0).baseFrame)
        pieces += piece.Traverso ? 1 : 0;
    EXPECT_EQ(pieces, std::count_if(saved.begin(), saved.end(), [](const infoRinforzo& r) { return r.active; }))
        << "the base frame is built from the loaded bars";
}

INSTANTIATE_TEST_SUITE_P(Dialects, ProductionInfoStoreTest,
                         ::testing::Values(SqlDialect::SQLite, SqlDialect::PostgreSQL),
                         [](const auto& info) {
                             return info.param == SqlDialect::PostgreSQL ? std::string("PostgreSQL")
                                                                         : std::string("SQLite");
                         });

// The sections' own divisions (the demo catalogue's rows of [INFO DIVISIONI PANNELLI]) reach the
// walls of their module: the bag filter's profile at half its length divides its wall.
TEST_F(ProductionInfoStoreSqliteTest, SectionDivisionsDivideTheirWalls)
{
    COffer unit;
    ASSERT_TRUE(DemoUnitSize::Choose(unit, m_archive.Databases().m_dbMacchine, 2, 4000));
    unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Serie = 1; });
    ASSERT_NE(unit.AddSection(kBagFilter, -1), nullptr);
    ASSERT_NE(unit.AddSection(kSilencer, -1), nullptr);
    unit.ValidateSections(true);
    QString error;
    ASSERT_TRUE(UnitPanelisation(unit).RecalcStructure(true, error)) << error.toStdString();
    const infoPannelliSezione& module = UnitProductionData::Of(unit).modules.at(0);
    const double half = unit.GetSectionAt(0)->GetLength() / 2.0;
    bool divided = false;
    for (int w = 1; w <= infoPannelliSezione::kWallCount; ++w) {
        for (const infoOmega& omega : module.Wall(w).Omega) {
            if (std::abs(omega.POSXOMEGA - half) < 1e-6 && module.IsWallShown(w)) {
                divided = true;
                EXPECT_GE(module.Wall(w).Sviluppi.size(), 2u) << "wall " << w;
            }
        }
    }
    EXPECT_TRUE(divided);
}

// In production mode the sections are measured by their production lengths, which start from
// the design lengths: a longer production length lengthens its module by as much, and leaving
// production mode brings the design lengths back.
TEST_F(ProductionInfoStoreSqliteTest, ProductionModeMeasuresTheSectionsByTheirProductionLengths)
{
    COffer unit;
    ASSERT_TRUE(DemoUnitSize::Choose(unit, m_archive.Databases().m_dbMacchine, 2, 4000));
    unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Serie = 1; });
    ASSERT_NE(unit.AddSection(kBagFilter, -1), nullptr);
    ASSERT_NE(unit.AddSection(kSilencer, -1), nullptr);
    unit.ValidateSections(true);
    CBaseSect& silencer = *unit.GetSectionAt(1);
    const double design = silencer.GetLength();
    ASSERT_GT(design, 0.0);
    QString error;
    QString warning;
    ASSERT_TRUE(ProductionSession::Open(unit, error, warning)) << error.toStdString();
    EXPECT_TRUE(unit.IsProductionMode());
    EXPECT_DOUBLE_EQ(silencer.GetLength(), design);
    UnitProductionData& data = UnitProductionData::Of(unit);
    const double moduleLength = data.modules.at(0).length;

    silencer.SetProductionLayout(design + 100.0, 0.0, 0.0, 0.0);
    ASSERT_TRUE(UnitPanelisation(unit).RecalcStructure(true, error)) << error.toStdString();
    EXPECT_DOUBLE_EQ(data.modules.at(0).length, moduleLength + 100.0);

    unit.SetProductionMode(false);
    EXPECT_FALSE(unit.IsProductionMode());
    EXPECT_DOUBLE_EQ(silencer.GetLength(), design);
}
