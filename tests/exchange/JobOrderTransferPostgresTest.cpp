#include "exchange/CJobOrderTransfer.h"
#include "platform/CDBCmdBase.h"
#include "support/RecordingSink.h"

#include <QDate>
#include <QUuid>
#include <gtest/gtest.h>
#include <thread>
#include <ostream>

namespace {

const QString kScript = QStringLiteral(OVU_SOURCE_DIR "/db/management/gestioneovu.sql");

// A schema of its own on the PostgreSQL test server (OVU_TEST_PG_LINK) with the demo
// management tables; the cases are skipped where the test command started no server.
class JobOrderTransferPostgresTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!qEnvironmentVariableIsSet("OVU_TEST_PG_LINK"))
            GTEST_SKIP() << "no PostgreSQL test server (OVU_TEST_PG_LINK)";
        m_schema = "m" + QUuid::createUuid().toString(QUuid::Id128);
        ASSERT_TRUE(Open(m_db));
        ASSERT_TRUE(m_db.ExecuteSQL("CREATE SCHEMA " + m_schema));
        ASSERT_TRUE(m_db.ExecuteSQL("SET search_path TO " + m_schema));
        QString error;
        ASSERT_TRUE(CJobOrderTransfer::InstallSchema(m_db, kScript, error)) << error.toStdString();
    }
    void TearDown() override
    {
        if (m_db.IsOpen() && !m_schema.isEmpty())
            m_db.ExecuteSQL("DROP SCHEMA " + m_schema + " CASCADE");
    }

    bool Open(CDBCmdBase& session)
    {
        DataSource source;
        QString error;
        return OpenDataSource(qEnvironmentVariable("OVU_TEST_PG_LINK"), source, error) && session.OpenSession(source) &&
               (m_schema.isEmpty() || session.ExecuteSQL("SET search_path TO " + m_schema));
    }

    qint64 Count(const QString& table, const QString& where = QString())
    {
        DbQuery q;
        EXPECT_TRUE(m_db.OpenQuery(q, "SELECT COUNT(*) FROM " + table + (where.isEmpty() ? QString() : " WHERE " + where)));
        return q.GetInt64(1);
    }

    static JobOrder Order()
    {
        JobOrder order;
        order.year = QDate::currentDate().year();
        order.customer = QString(60, u'C');   // longer than the header's 50 characters
        order.customerReference = "Rif. l'ala \"est\"";
        order.user = "mario";
        return order;
    }

    static elemdistbase Line(const char* description, double quantity, const char* unit, Currency price,
                             const char* article, const char* category)
    {
        elemdistbase line;
        line.Descr = description;
        line.Qta = quantity;
        line.UM = unit;
        line.Prezzo = price;
        line.CodArt = article;
        line.CodCategoria = category;
        return line;
    }

    static infoCompStrut Component(const char* code, const char* description, Currency price, double quantity)
    {
        infoCompStrut component;
        component.Codice = code;
        component.Descr = description;
        component.Prezzo = price;
        component.Qta = quantity;
        return component;
    }

    // Two units' job-order records, as the send-order command keeps them in the unit.
    static std::vector<ord> Records()
    {
        ord record;
        record.Qta = 2;
        record.Riferimento = "UTA 1";
        record.Modello = "T10";
        record.Prezzo = Currency(8250, 5000);
        record.NComm = "C-1";
        record.IDTerzista = 3;
        record.Righe = {Line("Pannello sandwich;lato servizio;terzo", 4, "Mq", Currency(35, 5000), "", "PAN"),
                        Line("Ventilatore", 1, "N.", Currency(900, 0), "VEN-500", "VEN"),
                        Line("Guarnizione", -2, "m", Currency(1, 5000), "", ""),
                        Line("Vite", 0, "N.", Currency(0, 1000), "V-1", "")};
        record.Componenti = {Component("STR-1", "Angolare", Currency(2, 5000), 8), Component("STR-2", "Omega", Currency(1, 0), 0)};
        std::vector<ord> records = {record, record};
        records[1].Riferimento = "UTA 2";
        return records;
    }

    CDBCmdBase m_db{"gestioneovu-test"};
    QString m_schema;
    RecordingSink m_sink;
};

TEST_F(JobOrderTransferPostgresTest, RowsBillOfMaterialsAndArticlesArrive)
{
    CJobOrderTransfer transfer(m_db);
    QString error;
    EXPECT_EQ(transfer.ProposeNumber(QDate::currentDate().year(), error), 1);
    JobOrderResult result;
    ASSERT_TRUE(transfer.Transfer(Order(), Records(), 0, result, error)) << error.toStdString();
    EXPECT_EQ(result.number, 1);
    EXPECT_EQ(Count("dbo_comtesta"), 1);
    EXPECT_EQ(Count("dbo_comrighe", "aggiornata = 1"), 2);   // the first procedure ran
    // Per unit: one structure component (the other has quantity 0) and three rows (the fourth has 0).
    EXPECT_EQ(Count("dbo_dbase"), 8);
    EXPECT_EQ(Count("dbo_dbase", "qtarichiesta < 0"), 2);    // negative quantities are written
    EXPECT_EQ(Count("dbo_dbase", "daordinare = -1"), 4);     // categories whose standard is 2
    EXPECT_EQ(Count("dbo_fabbisogno"), 4);                   // the second procedure ran
    // Looked up by its first part; the note is the second, the third is dropped.
    EXPECT_EQ(Count("dbo_articolo", "descr = 'Pannello sandwich' AND note = 'lato servizio'"), 1);
    EXPECT_EQ(Count("dbo_articolo"), 4);   // each article created once, found the second time
    EXPECT_EQ(result.newArticles, 4);
    EXPECT_EQ(result.articlesWithoutCategory, 1);
    DbQuery q;
    ASSERT_TRUE(m_db.OpenQuery(q, "SELECT cliente, rifcliente FROM dbo_comtesta"));
    EXPECT_EQ(q.GetString(1), QString(50, u'C'));
    EXPECT_EQ(q.GetString(2), "Rif. l'ala \"est\"");
    // Each record's own values make its row.
    ASSERT_TRUE(m_db.OpenQuery(q, "SELECT qta, riferimento, modello, val, commessariga, terzista FROM dbo_comrighe "
                                  "ORDER BY riferimento"));
    EXPECT_EQ(q.GetInt(1), 2);
    EXPECT_EQ(q.GetString(2), "UTA 1");
    EXPECT_EQ(q.GetString(3), "T10");
    EXPECT_DOUBLE_EQ(q.GetDouble(4), 8250.5);
    EXPECT_EQ(q.GetString(5), "C-1");
    EXPECT_EQ(q.GetInt(6), 3);
}

TEST_F(JobOrderTransferPostgresTest, AddingToAnExistingOrderWritesNoNewHeader)
{
    CJobOrderTransfer transfer(m_db);
    QString error;
    JobOrderResult first;
    ASSERT_TRUE(transfer.Transfer(Order(), Records(), 0, first, error)) << error.toStdString();
    EXPECT_EQ(transfer.FindHeader(QDate::currentDate().year(), first.number, error), first.header);
    JobOrder more = Order();
    more.number = first.number;
    JobOrderResult second;
    ASSERT_TRUE(transfer.Transfer(more, Records(), first.header, second, error)) << error.toStdString();
    EXPECT_EQ(second.header, first.header);
    EXPECT_EQ(Count("dbo_comtesta"), 1);
    EXPECT_EQ(Count("dbo_comrighe"), 4);
}

TEST_F(JobOrderTransferPostgresTest, ADescriptionStartingWithASemicolonFindsNoArticleWithoutDescription)
{
    // An article of the management database that has no description and a note of its own.
    ASSERT_TRUE(m_db.ExecuteSQL("INSERT INTO dbo_articolo (codiceint, descr, idcategoria, idcategoria2, qtascorta, "
                                "unitaprezzo, codforstd, inseritogest, prezzo, note) "
                                "VALUES ('ALTRO', '', 0, 0, 0, 0, 0, 0, 0, 'da tenere')"));
    std::vector<ord> records = Records();
    records.resize(1);
    records[0].Componenti.clear();
    records[0].Righe = {Line(";solo nota", 1, "N.", Currency(5, 0), "", "")};
    CJobOrderTransfer transfer(m_db);
    QString error;
    JobOrderResult result;
    ASSERT_TRUE(transfer.Transfer(Order(), records, 0, result, error)) << error.toStdString();
    EXPECT_EQ(Count("dbo_articolo", "codiceint = 'ALTRO' AND note = 'da tenere'"), 1);
    EXPECT_EQ(result.newArticles, 1);
    EXPECT_EQ(Count("dbo_articolo", "note = 'solo nota'"), 1);
}

TEST_F(JobOrderTransferPostgresTest, TwoTransfersAtOnceGetDifferentJobNumbers)
{
    // Both users were proposed the same number; the database hands out two.
    CJobOrderTransfer transfer(m_db);
    QString error;
    const int proposed = transfer.ProposeNumber(QDate::currentDate().year(), error);
    // One transfer holds the number counter inside its open transaction ...
    ASSERT_TRUE(m_db.BeginTransaction());
    DbQuery q;
    ASSERT_TRUE(m_db.OpenQuery(q, "SELECT ovu_prossima_commessa(?)", {QDate::currentDate().year()}));
    EXPECT_EQ(q.GetInt(1), proposed);
    q.Close();
    // ... while another runs on its own connection and has to wait for it.
    JobOrderResult other;
    bool otherOk = false;
    std::thread second([&] {
        CDBCmdBase session("gestioneovu-second");
        if (!Open(session))
            return;
        CJobOrderTransfer concurrent(session);
        QString failure;
        otherOk = concurrent.Transfer(Order(), Records(), 0, other, failure);
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ASSERT_TRUE(m_db.ExecuteSQL("INSERT INTO dbo_comtesta (anno, commessa) VALUES (?, ?)",
                                {QDate::currentDate().year(), proposed}));
    ASSERT_TRUE(m_db.CommitTransaction());
    second.join();
    ASSERT_TRUE(otherOk);
    EXPECT_EQ(other.number, proposed + 1);
    EXPECT_EQ(Count("dbo_comtesta"), 2);
}

TEST_F(JobOrderTransferPostgresTest, AFailingProcedureRollsEverythingBackAndIsTold)
{
    ASSERT_TRUE(m_db.ExecuteSQL("CREATE OR REPLACE FUNCTION sommaqtamateriali(p_idcommessa INTEGER) RETURNS INTEGER AS "
                                "$$ BEGIN RAISE EXCEPTION 'injected failure'; END; $$ LANGUAGE plpgsql"));
    CJobOrderTransfer transfer(m_db);
    QString error;
    JobOrderResult result;
    EXPECT_FALSE(transfer.Transfer(Order(), Records(), 0, result, error));
    EXPECT_TRUE(error.contains("sommaqtamateriali")) << error.toStdString();
    EXPECT_TRUE(error.contains("injected failure")) << error.toStdString();
    for (const char* table : {"dbo_comtesta", "dbo_comrighe", "dbo_dbase", "dbo_articolo", "dbo_fabbisogno"})
        EXPECT_EQ(Count(table), 0) << table;
    EXPECT_EQ(transfer.ProposeNumber(QDate::currentDate().year(), error), 1);   // the number is not used up
}

struct UnitCodeCase
{
    const char* unit;
    int code;
};

void PrintTo(const UnitCodeCase& c, std::ostream* os) { *os << (c.unit ? c.unit : "null") << " " << c.code; }

class PriceUnitCodeTest : public ::testing::TestWithParam<UnitCodeCase> {};

TEST_P(PriceUnitCodeTest, ComparesTheTextExactly)
{
    EXPECT_EQ(CJobOrderTransfer::PriceUnitCode(GetParam().unit), GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(Units, PriceUnitCodeTest,
                         ::testing::Values(UnitCodeCase{"Kg.", 1}, UnitCodeCase{"KG", 1}, UnitCodeCase{"NR", 2},
                                           UnitCodeCase{"mq", 3}, UnitCodeCase{"ML", 4}, UnitCodeCase{"M", 0},
                                           UnitCodeCase{"kg.", 0}));

} // namespace
