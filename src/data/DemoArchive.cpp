#include "data/DemoArchive.h"

#include "platform/SqlScript.h"
#include "platform/SqliteStatement.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>

namespace DemoArchive {

namespace {

const QString kDemoRows = QStringLiteral("demo");
const QString kSampleRows = QStringLiteral("sample");
const QString kOffers = QStringLiteral("offerte");
const QString kSampleOffersFile = QStringLiteral("offerte-esempio.db");   // the offers with the sample offer
const QString kTestResults = QStringLiteral("testdb");                     // the empty regression-test results

// template.db holds the same tables as offerte.db: it is built from that schema when it has none.
QString SchemaFile(const QString& sqlDir, const QString& database)
{
    const QString own = sqlDir + "/schema/" + database + ".sql";
    if (QFile::exists(own) || database != QLatin1String("template"))
        return own;
    return sqlDir + "/schema/offerte.sql";
}

bool RunFile(QSqlDatabase& db, const QString& file, QString& error)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        error = QStringLiteral("Cannot read %1").arg(file);
        return false;
    }
    QString statementError;
    if (!SqlScript::Run(db, QString::fromUtf8(f.readAll()), SqlDialect::SQLite, statementError)) {
        error = QStringLiteral("%1: %2").arg(file, statementError);
        return false;
    }
    return true;
}

// The database `database` into `target`: its schema, then the rows of every folder of
// `rowFolders` (below `sqlDir`), each folder's files in name order.
bool BuildOne(const QString& sqlDir, const QString& database, const QStringList& rowFolders, const QString& target,
              QString& error)
{
    QFile::remove(target);
    const QString connection = QStringLiteral("ovu_demo_archive_") + database;
    bool ok = true;
    {
        SqliteStatement::ConfigureLibrary();
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", connection);
        db.setDatabaseName(target);
        if (!db.open()) {
            error = QStringLiteral("Cannot create %1").arg(target);
            ok = false;
        }
        QStringList files;
        const QString schema = SchemaFile(sqlDir, database);
        if (QFile::exists(schema))
            files << schema;
        for (const QString& folder : rowFolders) {
            const QDir rows(sqlDir + QLatin1Char('/') + folder + QLatin1Char('/') + database);
            for (const QString& name : rows.entryList({"*.sql"}, QDir::Files, QDir::Name))
                files << rows.filePath(name);
        }
        if (ok)
            ok = db.transaction();
        for (const QString& file : files) {
            if (!ok)
                break;
            ok = RunFile(db, file, error);
        }
        if (ok)
            ok = db.commit();
        else
            db.rollback();
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return ok;
}

bool HoldsCustomerData(const QString& database)
{
    return database == QLatin1String("offerte") || database == QLatin1String("template");
}

// The offers and templates hold customer data: the user's copies are the user's alone (0600);
// the catalogue, prices, texts and glossary stay readable by others (0644).
QFileDevice::Permissions CopyPermissions(const QString& database)
{
    const QFileDevice::Permissions own = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    return HoldsCustomerData(database) ? own : own | QFileDevice::ReadGroup | QFileDevice::ReadOther;
}

} // namespace

const QStringList& DatabaseNames()
{
    static const QStringList names{"macchine", "offerte", "template", "prezzi", "language", "glossario"};
    return names;
}

QString FileName(const QString& database) { return database + QStringLiteral(".db"); }

bool Build(const QString& sqlDir, const QString& targetDir, QString& error)
{
    if (!QDir().mkpath(targetDir)) {
        error = QStringLiteral("Cannot create the folder %1").arg(targetDir);
        return false;
    }
    for (const QString& database : DatabaseNames()) {
        if (!BuildOne(sqlDir, database, {kDemoRows}, QDir(targetDir).filePath(FileName(database)), error))
            return false;
    }
    return BuildOne(sqlDir, kOffers, {kDemoRows, kSampleRows}, QDir(targetDir).filePath(kSampleOffersFile), error) &&
           BuildOne(sqlDir, kTestResults, {}, QDir(targetDir).filePath(TestResultsFile()), error);
}

QString SampleOffersFile() { return kSampleOffersFile; }

QString TestResultsFile() { return FileName(kTestResults); }

bool InstallSampleOffers(const QString& fromDir, const QString& toDir, QString& error)
{
    const QString from = QDir(fromDir).filePath(kSampleOffersFile);
    const QString to = QDir(toDir).filePath(FileName(kOffers));
    if (QFile::exists(to) || !QFile::exists(from))
        return true;
    if (!QDir().mkpath(toDir)) {
        error = QStringLiteral("Cannot create the folder %1").arg(toDir);
        return false;
    }
    if (!QFile::copy(from, to)) {
        error = QStringLiteral("Cannot copy %1 to %2").arg(from, to);
        return false;
    }
    if (!QFile::setPermissions(to, CopyPermissions(kOffers))) {
        error = QStringLiteral("Cannot set the permissions of %1").arg(to);
        return false;
    }
    return true;
}

bool Install(const QString& fromDir, const QString& toDir, bool overwrite, QString& error)
{
    if (!QDir().mkpath(toDir)) {
        error = QStringLiteral("Cannot create the folder %1").arg(toDir);
        return false;
    }
    for (const QString& database : DatabaseNames()) {
        const QString from = QDir(fromDir).filePath(FileName(database));
        const QString to = QDir(toDir).filePath(FileName(database));
        if (QFile::exists(to)) {
            if (!overwrite)
                continue;
            QFile::remove(to);
        }
        if (!QFile::copy(from, to)) {
            error = QStringLiteral("Cannot copy %1 to %2").arg(from, to);
            return false;
        }
        if (!QFile::setPermissions(to, CopyPermissions(database))) {
            error = QStringLiteral("Cannot set the permissions of %1").arg(to);
            return false;
        }
    }
    return true;
}

} // namespace DemoArchive
