#pragma once
// The demo archive: the program's six SQLite databases built from the readable SQL sources of
// the project (db/schema/<database>.sql for the tables, db/demo/<database>/*.sql for the rows,
// run in name order). The build makes it once beside the program; first start copies it into
// the user's archive folder; tests copy it into a temporary folder.
#include <QString>
#include <QStringList>

namespace DemoArchive {

// The databases of the archive, in the order the program opens them.
const QStringList& DatabaseNames();
// File name of a database in an archive folder ("macchine" -> "macchine.db").
QString FileName(const QString& database);

// Builds every database of `sqlDir` (the project's db/ folder) into `targetDir`, replacing what
// is there. Returns false and fills `error` naming the file and statement that failed.
bool Build(const QString& sqlDir, const QString& targetDir, QString& error);

// Copies the databases of a built archive from `fromDir` into `toDir`; with `overwrite` false an
// existing file is kept. The copies of the databases holding customer data are readable by the
// user only. False and `error` when a file is missing or cannot be copied.
bool Install(const QString& fromDir, const QString& toDir, bool overwrite, QString& error);

} // namespace DemoArchive
