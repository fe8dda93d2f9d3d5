#pragma once
// The version stored in a database's VERSIONE table (one text column VERSIONE, one row).
// The result is the version text, or one of the error texts that the version check shows in
// place of a version: "-23" no open session, "-21" no table VERSIONE, "-24" permission denied,
// "-221" any other failure of the query, "-22" the table is empty.
// Nothing is shown to the user: a database that cannot be read is a row of the check, not a
// message. UI thread, or the thread that owns the connection.
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

class CDBCmdBase;

namespace DbVersion {

inline const QString kNoSession = QStringLiteral("-23");
inline const QString kNoTable = QStringLiteral("-21");
inline const QString kPermissionDenied = QStringLiteral("-24");
inline const QString kQueryFailed = QStringLiteral("-221");
inline const QString kEmptyTable = QStringLiteral("-22");

// True for the error texts above (a text that is not a stored version).
bool IsError(const QString& version);

// The error text for a query that failed with `error`: "-21", "-24" or "-221".
QString ErrorTextOf(const QSqlError& error);

} // namespace DbVersion

// With `full` the whole stored text; otherwise the text before its third "." ("2.0.1.0" ->
// "2.0.1"; a text with fewer dots is kept whole). `session` may be null or closed ("-23").
QString GetDbVersion(const CDBCmdBase* session, bool full);
// The same on a connection of the caller's own (the offers upgrade works on one of its own).
QString GetDbVersion(const QSqlDatabase& db, bool full);
