/*
 * Opens a separately named SQLite connection in the constructor and drops it in the destructor.
 * Statements look the connection up by that name, so no database handle is kept as a member.
 * Failures come back as text and nothing throws, so OpenError() must be checked before the first
 * statement.
 */
#include "app/UpgradeConnection.h"

#include "platform/SqlScript.h"
#include "platform/SqliteStatement.h"

#include <QAtomicInt>
#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>

namespace {

constexpr int kBusyTimeoutMs = 10000;   // how long a write waits for another writer to finish

} // namespace

UpgradeConnection::UpgradeConnection(const QString& file)
{
    static QAtomicInt counter;
    // Qt replaces a connection added under a name already in use, so the counter gives each object
    // its own.
    m_name = QStringLiteral("ovu_offers_upgrade_%1").arg(counter.fetchAndAddRelaxed(1));
    SqliteStatement::ConfigureLibrary();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    db.setDatabaseName(file);
    // Connect options take effect only when the connection is opened, so they must be set before
    // open().
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
    if (!db.open())
        m_error = db.lastError().text();
}

UpgradeConnection::~UpgradeConnection()
{
    {
        // The inner block ends this handle's life before removeDatabase(), which otherwise warns
        // that the connection is still in use.
        QSqlDatabase db = Database();
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(m_name);
}

bool UpgradeConnection::Exec(const QString& sql, const QVariantList& values, QString& error) const
{
    QSqlQuery query(Database());
    bool ok = query.prepare(SqlScript::ForDialect(sql, SqlDialect::SQLite));
    if (ok) {
        for (const QVariant& v : values)
            query.addBindValue(v);
        ok = query.exec();
    }
    // `error` is written only on failure; after a success it keeps what the caller had in it.
    if (!ok)
        error = query.lastError().text();
    return ok;
}

QString UpgradeConnection::JournalMode() const
{
    QSqlQuery query(Database());
    return query.exec(QStringLiteral("PRAGMA journal_mode")) && query.next() ? query.value(0).toString().toLower()
                                                                            : QString();
}

void UpgradeConnection::Rollback() const
{
    QString error;
    if (!Exec(QStringLiteral("ROLLBACK"), {}, error))
        qWarning().noquote() << "offers upgrade: rollback failed:" << error;
}
