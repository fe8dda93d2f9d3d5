#include "OfferDatabase.h"

#include "platform/SqlScript.h"

#include <QFile>
#include <QUuid>

OfferDatabase::~OfferDatabase()
{
    if (m_session.IsOpen() && !m_schema.isEmpty())
        m_session.ExecuteSQL("DROP SCHEMA " + m_schema + " CASCADE");
}

QString OfferDatabase::SchemaText()
{
    QFile f(QStringLiteral(OVU_SOURCE_DIR "/db/schema/offerte.sql"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(f.readAll());
}

QString OfferDatabase::Create(SqlDialect dialect, bool& skip)
{
    skip = false;
    DataSource source;
    QString error;
    if (dialect == SqlDialect::SQLite) {
        source.file = m_dir.filePath("offerte.db");
    } else {
        if (!qEnvironmentVariableIsSet("OVU_TEST_PG_LINK")) {
            skip = true;
            return QStringLiteral("no PostgreSQL test server (OVU_TEST_PG_LINK)");
        }
        if (!OpenDataSource(qEnvironmentVariable("OVU_TEST_PG_LINK"), source, error))
            return error;
    }
    if (!m_session.OpenSession(source))
        return m_session.LastError();
    if (dialect == SqlDialect::PostgreSQL) {
        m_schema = "t" + QUuid::createUuid().toString(QUuid::Id128);
        if (!m_session.ExecuteSQL("CREATE SCHEMA " + m_schema) ||
            !m_session.ExecuteSQL("SET search_path TO " + m_schema))
            return m_session.LastError();
    }
    const QString schema = SchemaText();
    if (schema.isEmpty())
        return QStringLiteral("cannot read the schema file");
    QSqlDatabase db = m_session.Database();
    if (!SqlScript::Run(db, schema, dialect, error))
        return error;
    return {};
}

qint64 OfferDatabase::AddOffer(int anno, int progr)
{
    return m_session.InsertAndGetMaxId("INSERT INTO OFFERTE (ANNO, PROGR, Cliente) VALUES (?, ?, ?)",
                                       {anno, progr, QStringLiteral("Demo customer")}, "IDOffer");
}

qint64 OfferDatabase::AddUnit(qint64 idOffer, int posMacchina)
{
    return m_session.InsertAndGetMaxId("INSERT INTO OFFERTE_RIGHE (IDOffer, POSMACCHINA) VALUES (?, ?)",
                                       {idOffer, posMacchina}, "IDOfferRighe");
}

qint64 OfferDatabase::AddSection(qint64 idRow, int kind, int position)
{
    return m_session.InsertAndGetMaxId(
        "INSERT INTO OFFERTA_SEZIONI (IDOfferRighe, IDSezione, Posizione) VALUES (?, ?, ?)",
        {idRow, kind, position}, "IDSezOfferta");
}

qint64 OfferDatabase::Count(const QString& table, const QString& where, const QVariantList& values)
{
    DbQuery q;
    const QString sql = "SELECT COUNT(*) FROM " + table + (where.isEmpty() ? QString() : " WHERE " + where);
    if (!m_session.OpenQuery(q, sql, values) || q.IsEOF())
        return -1;
    return q.GetInt64(1);
}
