#pragma once
// The program's database sessions, one per database of the archive, open for the whole run.
// Read-only sessions on the catalogue and the price list serve every query that only reads
// them on the user's behalf (price look-ups, catalogue formulas), so such text can never write.
// Process-wide through App() (a worker thread installs its own set with UseForThisThread);
// tests make their own on a temporary archive. Each set is used on one thread only.
#include "platform/CDBCmdBase.h"

#include <QString>

class CDatabases
{
public:
    CDatabases() = default;
    CDatabases(const CDatabases&) = delete;
    CDatabases& operator=(const CDatabases&) = delete;

    static CDatabases& App();
    // Makes `databases` (borrowed; nullptr: the process-wide ones again) what App() answers on
    // the calling thread: a worker thread works on sessions of its own, opened on that thread.
    static void UseForThisThread(CDatabases* databases);

    // Opens the databases of `folder` in the program's order (macchine, offerte, template,
    // prezzi, language, then the read-only sessions). On failure `failed` names the database
    // whose file is missing or cannot be opened, `error` says why, and nothing stays open.
    bool OpenArchive(const QString& folder, QString& failed, QString& error);
    // Opens one database of the archive folder into `session` (read-only when asked).
    static bool OpenOne(CDBCmdBase& session, const QString& folder, const QString& database,
                        bool readOnly, QString& error);
    void CloseAll();

    CDBCmdBase m_dbMacchine{"macchine"};
    CDBCmdBase m_dbOfferte{"offerte"};
    CDBCmdBase m_dbTemplate{"template"};
    CDBCmdBase m_dbPrezzi{"prezzi"};
    CDBCmdBase m_dbLanguage{"language"};
    CDBCmdBase m_dbGlossario{"glossario"};
    CDBCmdBase m_dbMacchineReadOnly{"macchine-readonly"};
    CDBCmdBase m_dbPrezziReadOnly{"prezzi-readonly"};
};
