#include "platform/CDBCmdBase.h"

#include "platform/MessageSink.h"
#include "platform/SqlScript.h"
#include "platform/SqliteStatement.h"
#include "platform/TextUtil.h"

#include <QAtomicInt>
#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// Enough for every statement text the program binds values to; past it the kept ones go.
constexpr qsizetype kMaxPreparedStatements = 512;
// The most of a read-only database file a session maps (SQLite maps no more than the file).
constexpr qint64 kReadOnlyMapBytes = qint64{256} * 1024 * 1024;

// A statement text as a key of a session's kept statements: characters of its own, so that a
// session of a worker thread compares its keys without reading a cache line whose reference
// count other threads write (texts kept in statics are shared by every thread's sessions).
QString OwnKey(const QString& text)
{
    QString key = text;
    OwnText(key);
    return key;
}

QString NextConnectionName(const QString& name)
{
    static QAtomicInt counter;
    return QStringLiteral("ovu_%1_%2").arg(name).arg(counter.fetchAndAddRelaxed(1));
}

} // namespace

CDBCmdBase::CDBCmdBase(QString name) : m_name(std::move(name)) {}

CDBCmdBase::~CDBCmdBase() { Close(); }

bool CDBCmdBase::OpenSession(const DataSource& source)
{
    Close();
    m_source = source;
    m_connection = NextConnectionName(m_name);
    const bool sqlite = source.dialect == SqlDialect::SQLite;
    m_db = QSqlDatabase::addDatabase(sqlite ? "QSQLITE" : "QPSQL", m_connection);
    if (sqlite) {
        SqliteStatement::ConfigureLibrary();
        m_db.setDatabaseName(source.file);
        QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000");
        if (source.readOnly)
            options += QStringLiteral(";QSQLITE_OPEN_READONLY");
        m_db.setConnectOptions(options);
    } else {
        m_db.setHostName(source.host);
        m_db.setPort(source.port);
        m_db.setDatabaseName(source.database);
        m_db.setUserName(source.user);
        QString error;
        const QString password = ReadDataSourcePassword(source, error);
        if (!error.isEmpty()) {
            DropConnection();
            return Fail(QStringLiteral("open"), error);
        }
        m_db.setPassword(password);
    }
    if (!m_db.open()) {
        const QString error = m_db.lastError().text();
        DropConnection();
        return Fail(QStringLiteral("open"), error);
    }
    m_open = true;
    if (sqlite)
        ExecuteSQL(QStringLiteral("PRAGMA foreign_keys = ON"));
    // A read-only session reads the file's pages through one mapping of it, which every session
    // of the process on that file shares, instead of copying them into a page cache of its own.
    if (sqlite && source.readOnly)
        ExecuteSQL(QStringLiteral("PRAGMA mmap_size = %1").arg(kReadOnlyMapBytes));
    return true;
}

void CDBCmdBase::DropConnection()
{
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connection);
    m_connection.clear();
}

void CDBCmdBase::Close()
{
    if (m_connection.isEmpty())
        return;
    m_command.Close();
    m_prepared.clear();
    m_queries.clear();
    m_schemaVersion.reset();
    m_schemaVersionSeen = -1;
    if (m_open) {
        if (m_inTransaction || m_inRead)
            m_db.rollback();
        m_db.close();
    }
    m_open = false;
    m_inTransaction = false;
    m_inRead = false;
    m_schemaCheckedInRead = false;
    DropConnection();
}

bool CDBCmdBase::OpenQuery(const QString& sql, const QVariantList& values)
{
    return OpenQuery(m_command, sql, values);
}

bool CDBCmdBase::OpenQuery(DbQuery& query, const QString& sql, const QVariantList& values)
{
    if (!m_open)
        return false;
    QString error;
    // PostgreSQL queries are prepared per run, as before (a kept one would fail once its table
    // changed); on SQLite the kept statement runs again.
    if (Dialect() != SqlDialect::SQLite) {
        if (!query.Open(Database(), SqlScript::ForDialect(sql, Dialect()), values, error))
            return Fail(sql, error);
        return true;
    }
    KeptQuery fresh;
    KeptQuery* kept = Query(sql, fresh);
    if (!kept)
        return false;
    if (!query.OpenDirect(kept->statement, values, kept->columns, error)) {
        Forget(sql);
        return Fail(sql, error);
    }
    return true;
}

CDBCmdBase::KeptQueries::iterator CDBCmdBase::FindQuery(const QString& sql, size_t hash)
{
    for (auto [it, end] = m_queries.equal_range(hash); it != end; ++it) {
        if (it->sql == sql)
            return it;
    }
    return m_queries.end();
}

CDBCmdBase::KeptQuery* CDBCmdBase::Query(const QString& sql, KeptQuery& fresh)
{
    const size_t hash = qHash(sql);
    const auto found = FindQuery(sql, hash);
    KeptQuery* kept = found != m_queries.end() ? &*found : nullptr;
    // Only a "*" result takes its columns from the schema; a column list keeps its count.
    const bool allColumns = kept ? kept->allColumns : sql.contains(QLatin1Char('*'));
    if (allColumns && ForgetQueriesOnSchemaChange())
        kept = nullptr;
    // Held by the cache alone: no open query runs it.
    if (kept && kept->statement.use_count() == 1 && !kept->statement->IsActive())
        return kept;
    QString error;
    auto statement = SqliteStatement::Prepare(Database(), SqlScript::ForDialect(sql, Dialect()), error);
    if (!statement) {
        Fail(sql, error);
        return nullptr;
    }
    if (kept) {
        fresh.statement = std::move(statement);
        return &fresh;
    }
    if (m_queries.size() >= kMaxPreparedStatements)
        m_queries.clear();
    return &*m_queries.insert(hash, {OwnKey(sql), allColumns, std::move(statement), nullptr});
}

CDBCmdBase::KeptStatement* CDBCmdBase::Statement(const QString& what, const QString& text, KeptStatement& fresh)
{
    auto it = m_prepared.find(text);
    // Held by the cache alone: no open query runs it.
    if (it != m_prepared.end() && it->query.use_count() == 1 && !it->query->isActive())
        return &*it;
    auto q = std::make_shared<QSqlQuery>(Database());
    q->setForwardOnly(true);
    if (!q->prepare(text)) {
        Fail(what, q->lastError().text());
        return nullptr;
    }
    if (it != m_prepared.end()) {
        fresh.query = std::move(q);
        return &fresh;
    }
    if (m_prepared.size() >= kMaxPreparedStatements)
        m_prepared.clear();
    return &*m_prepared.insert(OwnKey(text), {std::move(q)});
}

void CDBCmdBase::Bind(QSqlQuery& q, const QVariantList& values)
{
    for (qsizetype i = 0; i < values.size(); ++i)
        q.bindValue(static_cast<int>(i), values[i]);
}

void CDBCmdBase::Forget(const QString& text)
{
    m_prepared.remove(text);
    if (const auto kept = FindQuery(text, qHash(text)); kept != m_queries.end())
        m_queries.erase(kept);
}

bool CDBCmdBase::ForgetQueriesOnSchemaChange()
{
    if (m_inRead && m_schemaCheckedInRead)
        return false;
    m_schemaCheckedInRead = m_inRead;
    if (!m_schemaVersion) {
        m_schemaVersion = std::make_unique<QSqlQuery>(Database());
        m_schemaVersion->setForwardOnly(true);
        m_schemaVersion->prepare(QStringLiteral("PRAGMA schema_version"));
    }
    const qint64 version =
        m_schemaVersion->exec() && m_schemaVersion->next() ? m_schemaVersion->value(0).toLongLong() : -1;
    m_schemaVersion->finish();
    if (version == m_schemaVersionSeen && version >= 0)
        return false;
    m_schemaVersionSeen = version;
    m_prepared.clear();
    m_queries.clear();
    return true;
}

bool CDBCmdBase::ExecuteSQL(const QString& sql, const QVariantList& values)
{
    if (!m_open)
        return false;
    const QString text = SqlScript::ForDialect(sql, Dialect());
    m_schemaCheckedInRead = false;   // the statement may change the schema
    // A statement without values runs directly: PostgreSQL cannot prepare DDL or BEGIN/COMMIT.
    if (values.isEmpty()) {
        QSqlQuery q(Database());
        if (!q.exec(text))
            return Fail(sql, q.lastError().text());
        return true;
    }
    KeptStatement fresh;
    KeptStatement* statement = Statement(sql, text, fresh);
    if (!statement)
        return false;
    QSqlQuery& q = *statement->query;
    Bind(q, values);
    if (!q.exec()) {
        const QString error = q.lastError().text();
        Forget(text);
        return Fail(sql, error);
    }
    q.finish();
    return true;
}

qint64 CDBCmdBase::InsertAndGetMaxId(const QString& insertSql, const QVariantList& values,
                                     const QString& keyColumn)
{
    if (!m_open)
        return -1;
    const bool postgres = m_source.dialect == SqlDialect::PostgreSQL;
    const QString sql = SqlScript::ForDialect(
        postgres ? insertSql + QStringLiteral(" RETURNING ") + keyColumn : insertSql, Dialect());
    KeptStatement fresh;
    KeptStatement* statement = Statement(sql, sql, fresh);
    qint64 key = -1;
    QString error;
    if (statement && !RunInsert(*statement->query, values, postgres, key, error)) {
        Fail(sql, error);
        Forget(sql);
    }
    if (key < 0 && m_inTransaction)
        AbortTransaction();
    return key;
}

bool CDBCmdBase::RunInsert(QSqlQuery& q, const QVariantList& values, bool returning, qint64& key, QString& error)
{
    Bind(q, values);
    bool ok = q.exec();
    if (ok) {
        const QVariant id = returning ? (q.next() ? q.value(0) : QVariant()) : q.lastInsertId();
        ok = id.isValid();
        key = ok ? id.toLongLong() : -1;
    }
    error = q.lastError().text();
    q.finish();
    return ok;
}

bool CDBCmdBase::BeginTransaction()
{
    if (!m_open || m_inTransaction || m_inRead)
        return false;
    const QString sql = m_source.dialect == SqlDialect::SQLite
                            ? QStringLiteral("BEGIN IMMEDIATE")
                            : QStringLiteral("BEGIN ISOLATION LEVEL READ COMMITTED");
    if (!ExecuteSQL(sql))
        return false;
    m_inTransaction = true;
    return true;
}

bool CDBCmdBase::BeginRead()
{
    if (!m_open || m_inTransaction || m_inRead || Dialect() != SqlDialect::SQLite)
        return false;
    m_inRead = RunKept(QStringLiteral("BEGIN DEFERRED"));
    return m_inRead;
}

bool CDBCmdBase::RunKept(const QString& text)
{
    KeptQuery fresh;
    KeptQuery* kept = Query(text, fresh);
    if (!kept)
        return false;
    QString error;
    const bool ran = kept->statement->Run({}, error);
    kept->statement->Finish();
    if (!ran) {
        Forget(text);
        return Fail(text, error);
    }
    return true;
}

void CDBCmdBase::EndRead()
{
    if (!m_open || !m_inRead)
        return;
    m_inRead = false;
    m_schemaCheckedInRead = false;
    // Nothing was written: ending the snapshot cannot lose data, and a failure is reported.
    RunKept(QStringLiteral("COMMIT"));
}

bool CDBCmdBase::CommitTransaction()
{
    if (!m_open || !m_inTransaction)
        return false;
    if (!ExecuteSQL(QStringLiteral("COMMIT"))) {
        AbortTransaction();
        return false;
    }
    m_inTransaction = false;
    return true;
}

bool CDBCmdBase::AbortTransaction()
{
    if (!m_open || !m_inTransaction)
        return false;
    m_inTransaction = false;
    return ExecuteSQL(QStringLiteral("ROLLBACK"));
}

bool CDBCmdBase::Fail(const QString& what, const QString& error)
{
    m_lastError = error;
    qWarning().noquote() << "database" << m_name << "failed:" << what << "--" << error;
    ShowError(QStringLiteral("Database %1: %2").arg(m_name, error), QStringLiteral("Database error"));
    return false;
}
