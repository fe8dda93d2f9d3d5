#pragma once
// A fresh offers database built from db/schema/offerte.sql for one test: an SQLite file in a
// temporary folder, or a schema of its own on the PostgreSQL test server that the test command
// names in OVU_TEST_PG_LINK (without it the PostgreSQL cases are skipped).
#include "platform/CDBCmdBase.h"

#include <QTemporaryDir>

class OfferDatabase
{
public:
    ~OfferDatabase();

    // Empty when the database is ready; otherwise why not. `skip` is set when the dialect's
    // server is not available (no failure).
    QString Create(SqlDialect dialect, bool& skip);
    CDBCmdBase& Session() { return m_session; }

    static QString SchemaText();

    // Inserts an offer and one unit row of it; returns the unit row key (-1 on failure).
    qint64 AddOffer(int anno, int progr);
    qint64 AddUnit(qint64 idOffer, int posMacchina);
    qint64 AddSection(qint64 idRow, int kind, int position);
    qint64 Count(const QString& table, const QString& where = {}, const QVariantList& values = {});

private:
    QTemporaryDir m_dir;
    CDBCmdBase m_session{"offerte-test"};
    QString m_schema;
};
