#pragma once
// One session on one database: a named Qt SQL connection kept open for the whole run, its
// handle held by the session. A read-only SQLite session maps the file into memory.
// Every SQL operation binds its values (one per "?" of the text), refuses to work while the
// session is closed, and reports a failure through the message sink and the log before it
// returns false or -1; nothing is thrown. Statements run with values are prepared once per
// text and kept for the connection (a bounded number of them), so repeated inserts and updates
// only bind and run.
// Owned by the application for the run; used on the UI thread only (a worker opens its own).
#include "platform/DataSource.h"
#include "platform/DbQuery.h"
#include "platform/SqliteStatement.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <memory>
#include <QVariantList>

class CDBCmdBase
{
public:
    // `name` is the database's name in messages and logs ("macchine", "offerte", ...).
    explicit CDBCmdBase(QString name);
    ~CDBCmdBase();
    CDBCmdBase(const CDBCmdBase&) = delete;
    CDBCmdBase& operator=(const CDBCmdBase&) = delete;

    // Opens the connection; false (reported) when the database cannot be opened.
    bool OpenSession(const DataSource& source);
    void Close();
    bool IsOpen() const { return m_open; }
    const QString& Name() const { return m_name; }
    // The Qt connection of the session now open (each opening gets a name of its own).
    const QString& ConnectionName() const { return m_connection; }
    SqlDialect Dialect() const { return m_source.dialect; }
    const DataSource& Source() const { return m_source; }
    // The session's own handle on its connection, held while it is open: no look-up of the
    // connection by name (which takes a lock shared by every thread) per statement.
    QSqlDatabase Database() const { return m_open ? m_db : QSqlDatabase(); }

    // Opens `sql` on the embedded command (Command()); true also for an empty result.
    bool OpenQuery(const QString& sql, const QVariantList& values = {});
    DbQuery& Command() { return m_command; }
    // Opens `sql` into a query of the caller's own.
    bool OpenQuery(DbQuery& query, const QString& sql, const QVariantList& values = {});
    // A statement that returns no rows (DELETE, UPDATE, INSERT, DDL). The transaction is left alone.
    bool ExecuteSQL(const QString& sql, const QVariantList& values = {});
    // Runs an INSERT and returns the key that this very insert generated for `keyColumn`
    // (never a MAX read-back, which could see another user's row); on failure the current
    // transaction is rolled back and -1 returned.
    qint64 InsertAndGetMaxId(const QString& insertSql, const QVariantList& values, const QString& keyColumn);

    // Write transactions: BEGIN IMMEDIATE on SQLite (the write lock is taken at once), read
    // committed on PostgreSQL. Commit reports success only once the database has committed.
    bool BeginTransaction();
    bool CommitTransaction();
    bool AbortTransaction();
    bool InTransaction() const { return m_inTransaction; }
    // A read snapshot on SQLite: a deferred transaction, so that a run of queries takes the
    // database's shared lock once instead of once per query, and sees one state of it. Does
    // nothing (false) inside a transaction or a snapshot, or on PostgreSQL; EndRead ends the
    // snapshot that BeginRead began. A write transaction cannot begin inside a snapshot.
    bool BeginRead();
    void EndRead();

    const QString& LastError() const { return m_lastError; }

private:
    bool Fail(const QString& what, const QString& error);
    // Lets go of the handle and removes the connection from Qt's list of connections.
    void DropConnection();
    struct KeptStatement
    {
        std::shared_ptr<QSqlQuery> query;
    };
    // A query kept under the text its caller gave (on SQLite the dialect's text differs only
    // in @AUTOKEY@, which no query has), so that running it again converts nothing.
    struct KeptQuery
    {
        QString sql;           // the caller's text, characters of the session's own
        bool allColumns = false;   // a "*" result, whose columns follow the schema
        std::shared_ptr<SqliteStatement> statement;
        std::shared_ptr<const DbColumns> columns;
    };
    // The kept statement of `text` (as the dialect runs it), prepared on first use; `fresh`,
    // prepared, while the kept one still runs for an open query. Null (the failure reported
    // for `what`) when it does not prepare.
    KeptStatement* Statement(const QString& what, const QString& text, KeptStatement& fresh);
    // The same for a query on SQLite of the caller's `sql`, kept on the connection's handle and
    // read directly; a kept "*" query is checked against the schema first.
    KeptQuery* Query(const QString& sql, KeptQuery& fresh);
    using KeptQueries = QMultiHash<size_t, KeptQuery>;   // by the hash of the caller's text
    // The kept query of `sql`, or end(): found by the text's hash, the text compared on a match.
    KeptQueries::iterator FindQuery(const QString& sql, size_t hash);
    // Runs `text`, a statement without values or rows (a snapshot's BEGIN and COMMIT), kept.
    bool RunKept(const QString& text);
    static void Bind(QSqlQuery& q, const QVariantList& values);
    // Runs an insert; the key it generated (RETURNING's value, or the last insert id) in `key`,
    // the database's message in `error`.
    static bool RunInsert(QSqlQuery& q, const QVariantList& values, bool returning, qint64& key, QString& error);
    void Forget(const QString& text);
    // The SQLite driver cannot run a kept query again once the schema changed the number of
    // columns of its result (it reads past its row): before a "*" query runs, a changed schema
    // version drops every kept statement (true when it did).
    bool ForgetQueriesOnSchemaChange();

    QString m_name;
    QString m_connection;
    QSqlDatabase m_db;   // the connection named m_connection, while it exists
    DataSource m_source;
    DbQuery m_command;
    QHash<QString, KeptStatement> m_prepared;
    KeptQueries m_queries;
    std::unique_ptr<QSqlQuery> m_schemaVersion;   // PRAGMA schema_version, kept prepared
    qint64 m_schemaVersionSeen = -1;
    bool m_open = false;
    bool m_inTransaction = false;
    bool m_inRead = false;
    bool m_schemaCheckedInRead = false;   // no other session can change the schema meanwhile
    QString m_lastError;
};
