#include "pricing/PriceDatabaseState.h"

#include "data/CDatabases.h"
#include "platform/CDBCmdBase.h"
#include "platform/ReadSnapshot.h"
#include "platform/SqliteHandle.h"

namespace {
constexpr size_t kCountersPerSession = 2;

thread_local PriceDatabaseState t_last;   // the state this thread read last, with its files

void AddSession(CDBCmdBase& db, PriceDatabaseState& state)
{
    state.sessions << db.ConnectionName();
    state.counters.push_back(SqliteHandle::OwnChanges(db.Database()));
    state.counters.push_back(ReadSnapshot::DataVersion(db));
}

// `db`'s part of Files(); false where it cannot tell.
bool AddFile(CDBCmdBase& db, QByteArray& files)
{
    const QSqlDatabase connection = db.Database();
    const QByteArray version = SqliteHandle::FileVersion(connection);
    if (version.isEmpty())
        return false;
    const qint64 own = SqliteHandle::OwnChanges(connection);
    files += db.ConnectionName().toUtf8() + '\0' + QByteArray::number(own) + '\0' + version;
    return true;
}
} // namespace

PriceDatabaseState PriceDatabaseState::Read(CDatabases& databases)
{
    // Nothing written since this thread last read the state: the state is the one it read.
    const QByteArray before = Files(databases);
    if (!before.isEmpty() && before == t_last.files)
        return t_last;
    // The files read before and after the counters: where a commit came in between (which a
    // lock held by the caller rules out), they differ, and the state keeps none.
    PriceDatabaseState state;
    AddSession(databases.m_dbMacchine, state);
    AddSession(databases.m_dbPrezzi, state);
    state.files = Files(databases);
    if (state.files != before)
        state.files.clear();
    t_last = state;
    return state;
}

QByteArray PriceDatabaseState::Files(CDatabases& databases)
{
    QByteArray files;
    if (!AddFile(databases.m_dbMacchine, files) || !AddFile(databases.m_dbPrezzi, files))
        return {};
    return files;
}

qint64 PriceDatabaseState::DataVersion(Session session) const
{
    const size_t index = static_cast<size_t>(session) * kCountersPerSession + 1;
    return index < counters.size() ? counters[index] : -1;
}
