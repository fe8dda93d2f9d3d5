#pragma once
// The state of the catalogue and price databases a price is computed from: for each of the two
// sessions the costing reads through, its connection's name and its change counters (its own
// writes, total_changes(), and the commits of other connections, data_version). Two equal
// states read equal rows, so a result of rows read under one state holds while the state
// stands. Read once per price; a plain value.
// The same sessions also tell, without taking a lock, whether anything was written since
// (Files): where nothing was, the state is read without a statement or a lock.
#include <QByteArray>
#include <QStringList>
#include <QtGlobal>

#include <vector>

class CDatabases;

struct PriceDatabaseState
{
    enum Session { kCatalogue, kPrices };

    QStringList sessions;            // connection names, by Session
    std::vector<qint64> counters;    // by Session: total_changes, data_version; -1 where unread
    QByteArray files;                // Files() as they were while the counters were read; empty where unknown

    // The state of the catalogue and price sessions of `databases` as they now are. Where
    // their files are as at this thread's last Read, that state, read without a statement.
    static PriceDatabaseState Read(CDatabases& databases);
    // What the catalogue and price sessions of `databases` tell of their databases without a
    // lock: per session its connection, its own change count and its file's version
    // (SqliteHandle::FileVersion). Equal files, read at two times, mean that nothing was
    // written to either database in between; empty where a session cannot tell.
    static QByteArray Files(CDatabases& databases);
    // The data_version of `session`; -1 where it could not be read.
    qint64 DataVersion(Session session) const;
    bool operator==(const PriceDatabaseState&) const = default;
};
