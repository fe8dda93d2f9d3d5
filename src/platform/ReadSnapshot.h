#pragma once
// Holds a read snapshot of a session (CDBCmdBase::BeginRead) for its lifetime: the queries run
// meanwhile share one lock of the database and see one state of it. Where the session cannot
// take one (a transaction is open, another snapshot is held, PostgreSQL), the queries run as
// they would without it. Used on the thread that made it.
#include "platform/CDBCmdBase.h"

class ReadSnapshot
{
public:
    explicit ReadSnapshot(CDBCmdBase& db);
    ~ReadSnapshot();
    ReadSnapshot(const ReadSnapshot&) = delete;
    ReadSnapshot& operator=(const ReadSnapshot&) = delete;

    // SQLite's data_version of `db`'s database, which moves once another connection has
    // committed to it; -1 where it cannot be told (a closed session, not SQLite, a failing
    // query). While this thread holds a snapshot of `db`, the one read first in it: no commit
    // reaches the session before the snapshot ends.
    static qint64 DataVersion(CDBCmdBase& db);

private:
    CDBCmdBase& m_db;
    bool m_held;
    qint64 m_dataVersion = -1;   // read at the first asking inside the snapshot
};
