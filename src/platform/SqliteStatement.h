#pragma once
// A query statement prepared on the SQLite handle of a Qt connection and read directly, row
// by row. The Qt driver reads every column's name and declared type again on each run of a
// statement; a kept statement here reads its column names once, so a wide row read by key
// costs what SQLite's own step and column reads cost.
// Values read as the Qt driver reads them: integers as qint64, reals as double, texts as
// QString, blobs as QByteArray, NULL as a null QString. Values bind as the driver binds them.
// Owned by its session (shared with the query that runs it); used on the session's thread.
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <memory>

struct sqlite3_stmt;

class SqliteStatement
{
public:
    // Prepares `text` on `db`'s handle; null, with SQLite's message in `error`, when it does not.
    static std::shared_ptr<SqliteStatement> Prepare(const QSqlDatabase& db, const QString& text, QString& error);
    // Sets up the SQLite library before its first connection opens: without the library-wide
    // memory statistics, which take one global lock on every allocation of every connection
    // and so serialise sessions working on several threads. Later calls do nothing.
    static void ConfigureLibrary();
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // Binds `values` (one per "?", in order) and steps to the first row; false with the
    // message in `error` when the statement fails.
    bool Run(const QVariantList& values, QString& error);
    // Steps to the next row; false at the end or on a failure (`error` then holds its message).
    bool Next(QString& error);
    bool OnRow() const { return m_onRow; }
    // Ends the run (the statement is reset and can run again).
    void Finish();
    bool IsActive() const { return m_active; }

    int ColumnCount() const;
    // 0-based; the current row's value.
    QVariant Value(int index) const;
    // The result's column names as a record (no values).
    QSqlRecord Record() const;

private:
    explicit SqliteStatement(sqlite3_stmt* statement) : m_statement(statement) {}
    bool Bind(const QVariantList& values, QString& error);
    bool Step(QString& error);
    QString Message() const;

    sqlite3_stmt* m_statement = nullptr;
    bool m_active = false;
    bool m_onRow = false;
};
