#pragma once
// One SQLite connection of the offers upgrade's own on the offers file, with the few statements
// the upgrade needs; the connection is removed when the object goes out of scope.
// Used only on the thread that made it.
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

class UpgradeConnection
{
public:
    explicit UpgradeConnection(const QString& file);
    ~UpgradeConnection();
    UpgradeConnection(const UpgradeConnection&) = delete;
    UpgradeConnection& operator=(const UpgradeConnection&) = delete;

    QSqlDatabase Database() const { return QSqlDatabase::database(m_name, false); }
    // Empty when the connection is open.
    const QString& OpenError() const { return m_error; }

    // Runs one statement with its bound values; false and `error` on failure.
    bool Exec(const QString& sql, const QVariantList& values, QString& error) const;
    // "delete", "wal", ... as SQLite reports it, in lower case.
    QString JournalMode() const;
    // Rolls the open transaction back; a failure is logged (nothing more can be done then).
    void Rollback() const;

private:
    QString m_name;
    QString m_error;
};
