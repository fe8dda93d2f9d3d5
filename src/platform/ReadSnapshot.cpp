/*
 * Registers a session's read snapshot per thread for an object's lifetime, so that DataVersion can
 * answer repeated calls from one query.
 */
#include "platform/ReadSnapshot.h"

#include <QHash>

namespace {

thread_local QHash<const CDBCmdBase*, ReadSnapshot*> t_held;   // the snapshots this thread holds

qint64 ReadDataVersion(CDBCmdBase& db)
{
    if (!db.IsOpen() || db.Dialect() != SqlDialect::SQLite)
        return -1;
    DbQuery q;
    return db.OpenQuery(q, QStringLiteral("PRAGMA data_version")) && !q.IsEOF() ? q.GetInt64(1) : -1;
}

} // namespace

ReadSnapshot::ReadSnapshot(CDBCmdBase& db) : m_db(db), m_held(db.BeginRead())
{
    // An object that got no snapshot stays unregistered, so its end leaves an outer one's entry
    // alone.
    if (m_held)
        t_held.insert(&m_db, this);
}

ReadSnapshot::~ReadSnapshot()
{
    if (!m_held)
        return;
    t_held.remove(&m_db);
    m_db.EndRead();
}

qint64 ReadSnapshot::DataVersion(CDBCmdBase& db)
{
    ReadSnapshot* held = t_held.value(&db, nullptr);
    if (!held)
        return ReadDataVersion(db);
    // A failed read leaves -1, so the next call asks again.
    if (held->m_dataVersion < 0)
        held->m_dataVersion = ReadDataVersion(db);
    return held->m_dataVersion;
}
