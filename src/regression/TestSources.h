#pragma once
// The sessions a unit of the test offers is computed or opened with: the program's archive
// (catalogue, templates, prices, texts, glossary and the read-only sessions) opened anew from
// its folder, and the test offers archive in the place of the offers database, each read-only.
// An explicit source of its own: the program's sessions are never swapped.
#include <QString>

class CDBCmdBase;
class CDatabases;

namespace TestSources {

// Opens `databases` (all closed, then read-only) on `archiveFolder` and the test archive
// `testArchiveFile`; false and `error` (nothing left open) when one cannot be opened.
bool Open(CDatabases& databases, const QString& archiveFolder, const QString& testArchiveFile, QString& error);
// Opens `session` read-only on the test archive `testArchiveFile`, where a run reads the unit
// rows to test; false and `error` when it cannot be opened.
bool OpenTestArchive(CDBCmdBase& session, const QString& testArchiveFile, QString& error);
// The folder of the archive a session set was opened on (its catalogue's folder).
QString ArchiveFolderOf(const CDatabases& databases);

} // namespace TestSources
