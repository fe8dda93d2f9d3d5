// The offers schema (db/schema/offerte.sql) on SQLite and on PostgreSQL: every table the
// transfer list and the offer storage name exists with its key where the transfer file expects
// it, deleting a unit row or an offer removes every row that depends on it, offer numbers are
// unique per year, and links are checked at commit so an import can renumber them first.
#include "support/SqlDialectPrinter.h"
#include "OfferDatabase.h"

#include "data/TransferTables.h"
#include "support/RecordingSink.h"
#include "support/TestArchive.h"

#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// A table whose rows belong to a unit: its link to the unit row, its link to the section row
// (when it has one) and the further columns that a row needs.
struct DependentTable
{
    const char* table;
    const char* unitColumn;
    const char* sectionColumn;
    const char* columns;
    const char* values;
};

const DependentTable kDependentTables[] = {
    {"OFFERTA_SEZIONI", "IDOfferRighe", "", "IDSezione, Posizione", "3, 0"},
    {"SEZIONE_ACCESSORI", "IDOfferRighe", "IDSezOfferta", "IDAccessorio, IDValAccessorio", "51, 650"},
    {"EXTRA_PREZZI", "IDOFFERTA", "", "DESCR, PREZZO", "'trasporto', 12.75"},
    {"[OFFERTE GLOSSARIO]", "IDSEZOFFERTA", "", "DESCR, PREZZO", "'voce', 3.5"},
    {"EXTRA_GIUNZIONI", "IDOFFERRIGHE", "", "POSIZIONE", "-1"},
    {"EXTRA_ISPEZIONI", "IDOFFERRIGHE", "", "POSIZIONE", "-2"},
    {"SEZIONE_BATTELETTRICA", "IDOffer", "IDSezOfferta", "nstadi", "2"},
    {"SEZIONE_BATTERIE", "IDOffer", "IDSezOfferta", "RANGHI", "4"},
    {"SEZIONE_BATTERIECOND", "IDOffer", "IDSezOfferta", "RANGHI", "3"},
    {"SEZIONE_BATTERIEEVAP", "IDOffer", "IDSezOfferta", "RANGHI", "6"},
    {"SEZIONE_BATTERIERECUPERO", "IDOffer", "IDSezOfferta", "Ranghi", "8"},
    {"SEZIONE_CAMEREMISCELA", "IDOfferRighe", "IDSezOfferta", "Portata", "5000"},
    {"SEZIONE_MULTIZONA", "IDOFFERRIGHE", "IDSEZOFFERTA", "NPARTENZE", "2"},
    {"SEZIONE_RECUP_ROTATIVO", "IDOffer", "IDSezOfferta", "MODELLO", "''"},
    {"SEZIONE_RECUP_STATICO", "IDOfferRighe", "IDSezOfferta", "rCODICE", "' '"},
    {"SEZIONE_RECUP_SOLUZIONE", "IDOfferRighe", "IDSezOfferta", "STATO", "1"},
    {"SEZIONE_RISULTATI", "IDOfferRighe", "IDSezOfferta", "RISULTATO", "'{}'"},
    {"SEZIONE_UMIDVAPORE", "IDOffer", "IDSezOfferta", "umrel", "90"},
    {"SEZIONE_VENTILATORI", "IDOfferRighe", "IDSezOfferta", "Palava", "1001"},
    {"OFFERTA_PANNELLI", "IDOfferRighe", "", "codice", "'P1'"},
    {"OFFERTA_LAVORAZIONI_PANNELLI", "IDOfferRighe", "", "tipo", "1"},
    {"OFFERTE_ESECUTIVO", "IDOFFERRIGHE", "", "LENGTH", "450"},
    {"[OFFERTE ESECUTIVO - MODULI]", "IDOFFERRIGHE", "", "MODULO", "0"},
    {"[OFFERTE RIGHE - MODULI ESECUTIVO]", "IDOFFERRIGHE", "", "MODULO", "0"},
    {"[OFFERTE ESECUTIVO - PARETI MODULI]", "IDOFFERRIGHE", "", "MODULO", "0"},
};

QString Bracketed(const QString& table) { return table.contains(' ') ? "[" + table + "]" : table; }

QString Unbracketed(QString table) { return table.remove('[').remove(']'); }

class OfferSchemaTest : public ::testing::TestWithParam<SqlDialect>
{
protected:
    void SetUp() override
    {
        bool skip = false;
        const QString error = m_db.Create(GetParam(), skip);
        if (skip)
            GTEST_SKIP() << error.toStdString();
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    }

    CDBCmdBase& Session() { return m_db.Session(); }

    // One row in every dependent table for unit row `idRow` and its section `idSez`.
    void FillDependents(qint64 idRow, qint64 idSez)
    {
        for (const DependentTable& t : kDependentTables) {
            const bool section = *t.sectionColumn != '\0';
            const QString sql = QStringLiteral("INSERT INTO %1 (%2%3, %4) VALUES (?%5, %6)")
                                    .arg(t.table, t.unitColumn,
                                         section ? QString(", ") + t.sectionColumn : QString(), t.columns,
                                         section ? ", ?" : "", t.values);
            QVariantList values{idRow};
            if (section)
                values << idSez;
            ASSERT_TRUE(Session().ExecuteSQL(sql, values)) << sql.toStdString();
        }
    }

    qint64 RowsOf(const DependentTable& t, qint64 idRow)
    {
        return m_db.Count(t.table, QString(t.unitColumn) + " = ?", {idRow});
    }

    RecordingSink m_sink;
    OfferDatabase m_db;
};

} // namespace

TEST_P(OfferSchemaTest, EveryTransferTableHasItsUnitLinkAndItsAnnouncedKey)
{
    for (const TransferTable& t : g_aTransferTables) {
        const QString table = Bracketed(t.table);
        DbQuery q;
        ASSERT_TRUE(Session().OpenQuery(q, QStringLiteral("SELECT * FROM %1 WHERE %2 = -1").arg(table, t.unitRowColumn)))
            << t.table;
        EXPECT_TRUE(q.IsEOF());
        if (GetParam() != SqlDialect::SQLite)
            continue;
        // The transfer file announces the column at the key position as the table's own key and
        // leaves it out of the values it carries: it must be the auto-numbered key, and a table
        // announced without a key (position 0) must not have one, or an import would clash.
        DbQuery info;
        ASSERT_TRUE(Session().OpenQuery(info, QStringLiteral("PRAGMA table_info(%1)").arg(table)));
        int keyPosition = 0;
        for (int position = 1; !info.IsEOF(); info.MoveNext(), ++position) {
            if (info.GetInt("pk") == 1)
                keyPosition = position;
        }
        EXPECT_EQ(keyPosition, t.keyPosition) << t.table;
    }
}

TEST_P(OfferSchemaTest, DeletingAUnitRowRemovesEveryDependentRowAndNothingElse)
{
    const qint64 idOffer = m_db.AddOffer(2026, 1);
    const qint64 doomed = m_db.AddUnit(idOffer, 1);
    const qint64 kept = m_db.AddUnit(idOffer, 2);
    ASSERT_GT(doomed, 0);
    ASSERT_GT(kept, 0);
    FillDependents(doomed, m_db.AddSection(doomed, 21, 0));
    FillDependents(kept, m_db.AddSection(kept, 21, 0));

    ASSERT_TRUE(Session().ExecuteSQL("DELETE FROM OFFERTE_RIGHE WHERE IDOFFERRIGHE = ?", {doomed}));
    for (const DependentTable& t : kDependentTables) {
        EXPECT_EQ(RowsOf(t, doomed), 0) << t.table;
        EXPECT_EQ(RowsOf(t, kept), t.table == QLatin1String("OFFERTA_SEZIONI") ? 2 : 1) << t.table;
    }
}

TEST_P(OfferSchemaTest, DeletingASectionRowRemovesTheSectionsOwnRows)
{
    const qint64 idRow = m_db.AddUnit(m_db.AddOffer(2026, 1), 1);
    const qint64 idSez = m_db.AddSection(idRow, 21, 0);
    FillDependents(idRow, idSez);
    ASSERT_TRUE(Session().ExecuteSQL("DELETE FROM OFFERTA_SEZIONI WHERE IDSEZOFFERTA = ?", {idSez}));
    for (const DependentTable& t : kDependentTables) {
        if (*t.sectionColumn != '\0') {
            EXPECT_EQ(m_db.Count(t.table, QString(t.sectionColumn) + " = ?", {idSez}), 0) << t.table;
        }
    }
    EXPECT_EQ(m_db.Count("EXTRA_PREZZI", "IDOFFERTA = ?", {idRow}), 1);
}

TEST_P(OfferSchemaTest, DeletingAnOfferRemovesItsUnitsAndTheirRows)
{
    const qint64 idOffer = m_db.AddOffer(2026, 7);
    const qint64 idRow = m_db.AddUnit(idOffer, 1);
    FillDependents(idRow, m_db.AddSection(idRow, 3, 0));
    ASSERT_TRUE(Session().ExecuteSQL("DELETE FROM OFFERTE WHERE IDOFFER = ?", {idOffer}));
    EXPECT_EQ(m_db.Count("OFFERTE_RIGHE"), 0);
    for (const DependentTable& t : kDependentTables)
        EXPECT_EQ(m_db.Count(t.table), 0) << t.table;
}

TEST_P(OfferSchemaTest, AnOfferNumberIsUniqueWithinItsYear)
{
    EXPECT_GT(m_db.AddOffer(2026, 5), 0);
    EXPECT_GT(m_db.AddOffer(2025, 5), 0);
    EXPECT_EQ(m_db.AddOffer(2026, 5), -1);
    EXPECT_FALSE(m_sink.errors.isEmpty());
}

TEST_P(OfferSchemaTest, LinksAreCheckedAtCommitSoAnImportCanRenumberThem)
{
    // As an import does: rows arrive with the sender's keys negated and are renumbered later
    // in the same transaction.
    const qint64 idOffer = m_db.AddOffer(2026, 1);
    ASSERT_TRUE(Session().BeginTransaction());
    const qint64 idRow = Session().InsertAndGetMaxId("INSERT INTO OFFERTE_RIGHE (IDOffer) VALUES (-215)", {}, "IDOfferRighe");
    ASSERT_GT(idRow, 0);
    ASSERT_TRUE(Session().ExecuteSQL("INSERT INTO EXTRA_PREZZI (DESCR, PREZZO, IDOFFERTA) VALUES ('x', 1, -77)"));
    ASSERT_TRUE(Session().ExecuteSQL("UPDATE EXTRA_PREZZI SET IDOFFERTA = ? WHERE IDOFFERTA = -77", {idRow}));
    ASSERT_TRUE(Session().ExecuteSQL("UPDATE OFFERTE_RIGHE SET IDOFFER = ? WHERE IDOFFER = -215", {idOffer}));
    EXPECT_TRUE(Session().CommitTransaction());
    EXPECT_EQ(m_db.Count("EXTRA_PREZZI", "IDOFFERTA = ?", {idRow}), 1);

    // A link still pointing nowhere at commit fails the commit and leaves nothing behind.
    ASSERT_TRUE(Session().BeginTransaction());
    ASSERT_TRUE(Session().ExecuteSQL("INSERT INTO EXTRA_PREZZI (DESCR, PREZZO, IDOFFERTA) VALUES ('y', 1, -78)"));
    EXPECT_FALSE(Session().CommitTransaction());
    EXPECT_EQ(m_db.Count("EXTRA_PREZZI"), 1);
}

INSTANTIATE_TEST_SUITE_P(Dialects, OfferSchemaTest,
                         ::testing::Values(SqlDialect::SQLite, SqlDialect::PostgreSQL),
                         [](const auto& info) {
                             return info.param == SqlDialect::SQLite ? std::string("SQLite") : std::string("PostgreSQL");
                         });

// Every table that references a unit row is among the tables whose cascade is tested above,
// so a table added later cannot be forgotten there.
TEST(OfferSchema, EveryTableThatReferencesAUnitRowIsCovered)
{
    RecordingSink sink;
    OfferDatabase db;
    bool skip = false;
    ASSERT_TRUE(db.Create(SqlDialect::SQLite, skip).isEmpty());
    QSet<QString> covered;
    for (const DependentTable& t : kDependentTables)
        covered << Unbracketed(t.table).toUpper();
    DbQuery tables;
    ASSERT_TRUE(db.Session().OpenQuery(tables, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'"));
    QSet<QString> referencing;
    for (; !tables.IsEOF(); tables.MoveNext()) {
        const QString name = tables.GetString(1);
        DbQuery keys;
        ASSERT_TRUE(db.Session().OpenQuery(keys, QStringLiteral("PRAGMA foreign_key_list([%1])").arg(name)));
        for (; !keys.IsEOF(); keys.MoveNext()) {
            if (keys.GetString("table").toUpper() == QLatin1String("OFFERTE_RIGHE")) {
                referencing << name.toUpper();
                EXPECT_EQ(keys.GetString("on_delete"), QStringLiteral("CASCADE")) << name.toStdString();
            }
        }
    }
    EXPECT_EQ(referencing, covered);
}

// The demo archive's offers and templates databases hold the same tables, and both their version.
TEST(OfferSchema, TemplatesDatabaseHasTheOffersTablesAndAVersion)
{
    RecordingSink sink;
    TestArchive archive;
    ASSERT_TRUE(archive.IsReady()) << archive.Error().toStdString();
    auto tablesOf = [](CDBCmdBase& session) {
        QStringList names;
        DbQuery q;
        if (session.OpenQuery(q, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%' ORDER BY name"))
            for (; !q.IsEOF(); q.MoveNext())
                names << q.GetString(1);
        return names;
    };
    const QStringList offers = tablesOf(archive.Databases().m_dbOfferte);
    EXPECT_EQ(offers.size(), 28);
    EXPECT_EQ(tablesOf(archive.Databases().m_dbTemplate), offers);
    for (CDBCmdBase* session : {&archive.Databases().m_dbOfferte, &archive.Databases().m_dbTemplate}) {
        ASSERT_TRUE(session->OpenQuery("SELECT VERSIONE FROM VERSIONE"));
        EXPECT_FALSE(session->Command().IsEOF());
    }
}

// The schema text leaves keys to @AUTOKEY@: SQLite's own spellings would not run on PostgreSQL,
// and a plain INTEGER PRIMARY KEY would number rows differently on the two.
TEST(OfferSchema, KeysAreWrittenOnlyAsTheDialectNeutralAutoKey)
{
    QString text = OfferDatabase::SchemaText();
    ASSERT_FALSE(text.isEmpty());
    text.remove(QRegularExpression("--[^\n]*"));
    EXPECT_FALSE(text.contains("AUTOINCREMENT", Qt::CaseInsensitive));
    EXPECT_FALSE(text.contains("PRIMARY KEY", Qt::CaseInsensitive));
    EXPECT_FALSE(text.contains("SERIAL", Qt::CaseInsensitive));
}
