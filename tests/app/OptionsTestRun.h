#pragma once
// What the options tests share: a fresh demo archive, a profile in a temporary file, the run's
// values that OK changes, and a record of the offer terms handed over.
#include "app/OptionsTargets.h"
#include "app/WorkingFolders.h"
#include "platform/Profile.h"
#include "support/RecordingSink.h"
#include "support/TestArchive.h"

#include <QDir>
#include <QTemporaryDir>
#include <memory>

class OptionsTestRun
{
public:
    OptionsTestRun()
        : profile(std::make_unique<Profile>(dir.filePath("OVU.conf"))),
          folders(dir.filePath("install"), dir.filePath("data"), dir.filePath("docs"))
    {
        texts.Open(language, Session());
    }

    CDBCmdBase& Session() { return archive.Databases().m_dbLanguage; }

    // A profile read back from the file, as the next start would see it.
    std::unique_ptr<Profile> Reread()
    {
        profile->Sync();
        return std::make_unique<Profile>(dir.filePath("OVU.conf"));
    }

    // Adds a third language with a table of texts holding `rows` (id, text).
    bool AddLanguage(const QString& name, const QList<QPair<int, QString>>& rows)
    {
        const QString table = "\"" + QString(name).replace("\"", "\"\"") + "\"";
        bool ok = Session().ExecuteSQL("CREATE TABLE " + table +
                                       " (IDGRUPPO INTEGER NOT NULL DEFAULT 0, IDDESCR INTEGER PRIMARY KEY,"
                                       " DESCR TEXT NOT NULL DEFAULT '', DESCR1 TEXT NOT NULL DEFAULT '')") &&
                  Session().ExecuteSQL("INSERT INTO LINGUAGGI (IDLANG, DESCR) VALUES (3, ?)", {name});
        for (const auto& row : rows)
            ok = ok && Session().ExecuteSQL("INSERT INTO " + table + " (IDGRUPPO, IDDESCR, DESCR) VALUES (40, ?, ?)",
                                            {row.first, row.second});
        return ok;
    }

    RecordingSink sink;
    TestArchive archive;
    QTemporaryDir dir;
    std::unique_ptr<Profile> profile;
    WorkingFolders folders;

    QString userName = QStringLiteral("User");
    QString userEMail;
    QString language = QStringLiteral("Italiano");
    CLanguage texts;
    int skipDefaultValues = 0;
    QList<QStringList> termsReceived;
    OptionsTargets targets{userName, userEMail, language, texts, skipDefaultValues, Session(),
                           [this](const QStringList& terms) { termsReceived << terms; }};
};
