#include "pricing/PriceDatabaseState.h"

#include "data/CDatabases.h"
#include "platform/CDBCmdBase.h"
#include "platform/DbQuery.h"

namespace {
constexpr size_t kCountersPerSession = 2;

void AddSession(CDBCmdBase& db, PriceDatabaseState& state)
{
    DbQuery q;
    const bool read =
        db.OpenQuery(q, QStringLiteral("SELECT total_changes(), data_version FROM pragma_data_version")) && !q.IsEOF();
    state.sessions << db.ConnectionName();
    state.counters.push_back(read ? q.GetInt64(1) : -1);
    state.counters.push_back(read ? q.GetInt64(2) : -1);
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
