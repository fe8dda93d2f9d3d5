#include "pricing/PriceDatabaseState.h"

#include "data/CDatabases.h"
#include "platform/CDBCmdBase.h"
#include "platform/DbQuery.h"
#include "platform/ReadSnapshot.h"

namespace {
constexpr size_t kCountersPerSession = 2;

// The one value of `sql` on `db`, -1 where it cannot be read; a statement the session keeps
// prepared.
qint64 ReadCounter(CDBCmdBase& db, const QString& sql)
{
    DbQuery q;
    return db.OpenQuery(q, sql) && !q.IsEOF() ? q.GetInt64(1) : -1;
}

void AddSession(CDBCmdBase& db, PriceDatabaseState& state)
{
    state.sessions << db.ConnectionName();
    state.counters.push_back(ReadCounter(db, QStringLiteral("SELECT total_changes()")));
    state.counters.push_back(ReadSnapshot::DataVersion(db));
}
} // namespace

PriceDatabaseState PriceDatabaseState::Read(CDatabases& databases)
{
    PriceDatabaseState state;
    AddSession(databases.m_dbMacchine, state);
    AddSession(databases.m_dbPrezzi, state);
    return state;
}

qint64 PriceDatabaseState::DataVersion(Session session) const
{
    const size_t index = static_cast<size_t>(session) * kCountersPerSession + 1;
    return index < counters.size() ? counters[index] : -1;
}
