#pragma once
// The SQLite handle under a Qt connection, and what it tells of the connection's database
// without taking the database's lock: the connection's own change count and the version that
// the database file's header gives. Used on the connection's thread.
#include <QByteArray>
#include <QSqlDatabase>
#include <QtGlobal>

struct sqlite3;

class SqliteHandle
{
public:
    // The handle of `db`; null where `db` is not an open SQLite connection.
    static sqlite3* Of(const QSqlDatabase& db);
    // The rows that statements of `db` itself have changed since it opened (SQLite's
    // total_changes); -1 without a handle.
    static qint64 OwnChanges(const QSqlDatabase& db);
    // The version of `db`'s main database file as its header gives it: the change counter,
    // page count and free-list fields, which every commit to the file moves, by any connection;
    // SQLite tells by the same bytes whether another connection changed the file. Read without
    // the database's lock where `db` holds none, so that a check of nothing changed costs no
    // lock; where `db` reads in a transaction, the version that it reads. Empty where the header
    // cannot tell: no handle, a database in memory, an empty file, a database in write-ahead-log
    // mode (whose commits need not reach the header), or a write transaction open on `db`
    // (whose own changes need not be in the file yet).
    static QByteArray FileVersion(const QSqlDatabase& db);
};
