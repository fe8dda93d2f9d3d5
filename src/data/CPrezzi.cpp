#include "data/CPrezzi.h"

bool CPrezzi::Open(const QString& sql, int database, const QVariantList& values)
{
    m_query.Close();
    CDBCmdBase& session = database == Prices ? m_databases.m_dbPrezziReadOnly : m_databases.m_dbMacchineReadOnly;
    return session.OpenQuery(m_query, sql, values) && !m_query.IsEOF();
}
