#pragma once
// Holds a read snapshot of a session (CDBCmdBase::BeginRead) for its lifetime: the queries run
// meanwhile share one lock of the database and see one state of it. Where the session cannot
// take one (a transaction is open, another snapshot is held, PostgreSQL), the queries run as
// they would without it.
#include "platform/CDBCmdBase.h"

class ReadSnapshot
{
public:
    explicit ReadSnapshot(CDBCmdBase& db) : m_db(db), m_held(db.BeginRead()) {}
    ~ReadSnapshot()
    {
        if (m_held)
            m_db.EndRead();
    }
    ReadSnapshot(const ReadSnapshot&) = delete;
    ReadSnapshot& operator=(const ReadSnapshot&) = delete;

private:
    CDBCmdBase& m_db;
    bool m_held;
};
