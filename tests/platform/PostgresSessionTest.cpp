// The data layer on PostgreSQL, the server an office may keep its shared offers archive on.
// Runs against the throw-away server the test command starts (OVU_TEST_PG_LINK); skipped without one.
#include "platform/CDBCmdBase.h"
#include "platform/SqlScript.h"
#include "support/RecordingSink.h"

#include <QUuid>
#include <gtest/gtest.h>

namespace {

class PostgresSessionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!qEnvironmentVariableIsSet("OVU_TEST_PG_LINK"))
            GTEST_SKIP() << "no PostgreSQL test server (OVU_TEST_PG_LINK)";
        DataSource source;
        QString error;
        ASSERT_TRUE(OpenDataSource(qEnvironmentVariable("OVU_TEST_PG_LINK"), source, error)) << error.toStdString();
        ASSERT_EQ(source.dialect, SqlDialect::PostgreSQL);
        ASSERT_TRUE(m_session.OpenSession(source)) << m_session.LastError().toStdString();
        // Each test works in a schema of its own.
        m_schema = "t" + QUuid::createUuid().toString(QUuid::Id128);
        ASSERT_TRUE(m_session.ExecuteSQL("CREATE SCHEMA " + m_schema));
        ASSERT_TRUE(m_session.ExecuteSQL("SET search_path TO " + m_schema));
        QSqlDatabase db = m_session.Database();
        ASSERT_TRUE(SqlScript::Run(db,
            "CREATE TABLE RIGHE (ID @AUTOKEY@, DESCR TEXT NOT NULL, QTA INTEGER CHECK (QTA >= 0));"
            "CREATE TABLE [OFFERTE GLOSSARIO] (ID @AUTOKEY@, TESTO TEXT)", SqlDialect::PostgreSQL, error))
            << error.toStdString();
    }

    void TearDown() override
    {
        if (m_session.IsOpen())
            m_session.ExecuteSQL("DROP SCHEMA " + m_schema + " CASCADE");
    }

    RecordingSink m_sink;
    CDBCmdBase m_session{"pg"};
    QString m_schema;
};

} // namespace

TEST_F(PostgresSessionTest, InsertReturnsItsOwnKeyAndTextsStayExact)
{
    const QString text = QStringLiteral("Ø 1\" G l'unità");
    const qint64 first = m_session.InsertAndGetMaxId("INSERT INTO RIGHE (DESCR, QTA) VALUES (?, ?)", {text, 1}, "ID");
    const qint64 second = m_session.InsertAndGetMaxId("INSERT INTO [OFFERTE GLOSSARIO] (TESTO) VALUES (?)", {"g"}, "ID");
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    ASSERT_TRUE(m_session.OpenQuery("SELECT DESCR FROM RIGHE WHERE ID = ?", {first}));
    EXPECT_EQ(m_session.Command().GetString(1), text);
}

TEST_F(PostgresSessionTest, FailedInsertRollsTheTransactionBack)
{
    ASSERT_TRUE(m_session.BeginTransaction());
    ASSERT_TRUE(m_session.ExecuteSQL("INSERT INTO RIGHE (DESCR, QTA) VALUES ('in', 1)"));
    EXPECT_EQ(m_session.InsertAndGetMaxId("INSERT INTO RIGHE (DESCR, QTA) VALUES ('bad', -1)", {}, "ID"), -1);
    EXPECT_FALSE(m_session.InTransaction());
    ASSERT_TRUE(m_session.OpenQuery("SELECT COUNT(*) FROM RIGHE"));
    EXPECT_EQ(m_session.Command().GetInt(1), 0);
}
