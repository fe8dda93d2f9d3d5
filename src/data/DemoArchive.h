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
// is there, and beside them the offers database that also holds the sample offer
// (db/sample/offerte/*.sql) and the empty regression-test results database
// (db/schema/testdb.sql). Returns false and fills `error` naming the file and statement that
// failed.
bool Build(const QString& sqlDir, const QString& targetDir, QString& error);
// File names in a built archive folder: the offers with the sample offer (also the test offers
// of the regression test's demo), and the empty regression-test results database.
QString SampleOffersFile();
QString TestResultsFile();

// Copies the databases of a built archive from `fromDir` into `toDir`; with `overwrite` false an
// existing file is kept. The copies of the databases holding customer data are readable by the
// user only. False and `error` when a file is missing or cannot be copied.
bool Install(const QString& fromDir, const QString& toDir, bool overwrite, QString& error);
// A user's first archive gets the offers database with the sample offer (readable by the user
// only); an existing offers database is kept, and an installation whose archive has no sample
// gets the empty offers database from Install. Tests install the empty one with Install.
bool InstallSampleOffers(const QString& fromDir, const QString& toDir, QString& error);

} // namespace DemoArchive
