#pragma once
// Shared by the version-check tests (headless and dialog): small SQLite files in a temporary
// folder and a copy of the demo archive with an offers database of a chosen version.
#include "app/VersionCheck.h"
#include "data/DemoArchive.h"
#include "platform/CDBCmdBase.h"
#include "platform/DataSource.h"
#include "support/LanguageTableTexts.h"

#include <QCryptographicHash>
#include <QFile>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>

namespace VersionTestSupport {

// Creates (or replaces) the SQLite file `path` holding what `statements` make.
inline bool MakeDatabase(const QString& path, const QStringList& statements, QString& error)
{
    QFile::remove(path);
    const QString connection = QStringLiteral("version_test_make");
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        ok = db.open();
        for (const QString& sql : statements) {
            QSqlQuery q(db);
            if (ok && !q.exec(sql)) {
                error = sql + QStringLiteral(": ") + q.lastError().text();
                ok = false;
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return ok;
}

// An offers database with its version and three offers.
inline bool MakeOffersDatabase(const QString& path, const QString& version, QString& error)
{
    return MakeDatabase(path, {
        QStringLiteral("CREATE TABLE VERSIONE (VERSIONE TEXT NOT NULL)"),
        QStringLiteral("INSERT INTO VERSIONE (VERSIONE) VALUES ('%1')").arg(version),
        QStringLiteral("CREATE TABLE OFFERTE (PROGR INTEGER PRIMARY KEY, DESCR TEXT NOT NULL)"),
        QStringLiteral("INSERT INTO OFFERTE (PROGR, DESCR) VALUES (1, 'Ospedale Ø 1\"G')"),
        QStringLiteral("INSERT INTO OFFERTE (PROGR, DESCR) VALUES (2, 'Uffici')"),
        QStringLiteral("INSERT INTO OFFERTE (PROGR, DESCR) VALUES (3, 'Scuola')"),
    }, error);
}

inline QByteArray FileHash(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// A copy of the demo archive in a temporary folder, with an offers database of a chosen
// version, a reference copy "offzap.db" (or none) and open sessions on the four databases.
class VersionArchive
{
public:
    bool Build(const QString& offersVersion, const QString& referenceVersion, QString& error)
    {
        if (!dir.isValid() || !DemoArchive::Install(QStringLiteral(OVU_ARCHIVE_DIR), dir.path(), true, error))
            return false;
        if (!MakeOffersDatabase(File("offerte"), offersVersion, error))
            return false;
        if (!referenceVersion.isEmpty() && !MakeOffersDatabase(ReferenceCopy(), referenceVersion, error))
            return false;
        return Open(macchine, "macchine", error) && Open(language, "language", error)
               && Open(offerte, "offerte", error) && Open(prezzi, "prezzi", error);
    }

    QString File(const char* database) const
    {
        return dir.filePath(DemoArchive::FileName(QString::fromLatin1(database)));
    }
    QString ReferenceCopy() const { return dir.filePath(QStringLiteral("offzap.db")); }

    VersionCheck::Setup Setup()
    {
        VersionCheck::Setup setup;
        setup.macchine = &macchine;
        setup.language = &language;
        setup.offerte = &offerte;
        setup.prezzi = &prezzi;
        setup.referenceCopy = ReferenceCopy();
        setup.programVersion = QStringLiteral("2.0.1.0");
        setup.databaseVersion = QStringLiteral("2.0.1.0");
        setup.uiLanguage = QStringLiteral("English");
        const QHash<int, QString> texts = LanguageTableTexts(File("language"), QStringLiteral("English"));
        setup.textOf = [texts](int id) { return texts.value(id); };
        return setup;
    }

    QTemporaryDir dir;
    CDBCmdBase macchine{QStringLiteral("macchine")};
    CDBCmdBase language{QStringLiteral("language")};
    CDBCmdBase offerte{QStringLiteral("offerte")};
    CDBCmdBase prezzi{QStringLiteral("prezzi")};

private:
    bool Open(CDBCmdBase& session, const char* database, QString& error)
    {
        DataSource source;
        if (!OpenDataSource(File(database), source, error))
            return false;
        if (!session.OpenSession(source)) {
            error = session.LastError();
            return false;
        }
        return true;
    }
};

} // namespace VersionTestSupport
