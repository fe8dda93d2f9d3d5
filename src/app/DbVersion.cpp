#include "app/DbVersion.h"

#include "app/VersionText.h"
#include "platform/CDBCmdBase.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>

namespace DbVersion {

bool IsError(const QString& version)
{
    return version == kNoSession || version == kNoTable || version == kPermissionDenied
           || version == kQueryFailed || version == kEmptyTable;
}

// Maps a failed query to its error text: SQLite names a missing table in its message and reports
// permission problems with its codes SQLITE_PERM (3) and SQLITE_AUTH (23); PostgreSQL gives the
// SQL states 42P01 (undefined table) and 42501 (insufficient privilege).
QString ErrorTextOf(const QSqlError& error)
{
    const QString code = error.nativeErrorCode();
    if (code == QLatin1String("42P01") || error.databaseText().contains(QLatin1String("no such table")))
        return kNoTable;
    if (code == QLatin1String("42501") || code == QLatin1String("3") || code == QLatin1String("23"))
        return kPermissionDenied;
    return kQueryFailed;
}

} // namespace DbVersion

QString GetDbVersion(const QSqlDatabase& db, bool full)
{
    if (!db.isValid() || !db.isOpen())
        return DbVersion::kNoSession;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT VERSIONE FROM VERSIONE"))) {
        const QString text = DbVersion::ErrorTextOf(query.lastError());
        qWarning().noquote() << "reading VERSIONE of" << db.databaseName() << "failed:"
                             << query.lastError().text() << "->" << text;
        return text;
    }
    if (!query.next())
        return DbVersion::kEmptyTable;
    const QString version = query.value(0).toString();
    return full ? version : VersionText::CutBeforeThirdDot(version);
}

QString GetDbVersion(const CDBCmdBase* session, bool full)
{
    if (!session || !session->IsOpen())
        return DbVersion::kNoSession;
    return GetDbVersion(session->Database(), full);
}
