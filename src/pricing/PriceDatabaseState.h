#pragma once
// The state of the catalogue and price databases a price is computed from: for each of the two
// sessions the costing reads through, its connection's name and its change counters (its own
// writes, total_changes(), and the commits of other connections, data_version). Two equal
// states read equal rows, so a result of rows read under one state holds while the state
// stands. Read once per price; a plain value.
#include <QStringList>
#include <QtGlobal>

#include <vector>

class CDatabases;

struct PriceDatabaseState
{
    enum Session { kCatalogue, kPrices };

    QStringList sessions;            // connection names, by Session
    std::vector<qint64> counters;    // by Session: total_changes, data_version; -1 where unread

    // The state of the catalogue and price sessions of `databases` as they now are.
    static PriceDatabaseState Read(CDatabases& databases);
    // The data_version of `session`; -1 where it could not be read.
    qint64 DataVersion(Session session) const;
    bool operator==(const PriceDatabaseState&) const = default;
};
