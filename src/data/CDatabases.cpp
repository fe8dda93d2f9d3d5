#include "data/CDatabases.h"

#include "data/DemoArchive.h"

#include <QDir>

namespace {
thread_local CDatabases* t_threadDatabases = nullptr;
}

void CDatabases::UseForThisThread(CDatabases* databases) { t_threadDatabases = databases; }

CDatabases& CDatabases::App()
{
    if (t_threadDatabases)
        return *t_threadDatabases;
    static CDatabases databases;
    return databases;
}

bool CDatabases::OpenOne(CDBCmdBase& session, const QString& folder, const QString& database,
                         bool readOnly, QString& error)
{
    DataSource source;
    if (!OpenDataSource(QDir(folder).filePath(DemoArchive::FileName(database)), source, error))
        return false;
    source.readOnly = readOnly;
    if (!session.OpenSession(source)) {
        error = session.LastError();
        return false;
    }
    return true;
}

bool CDatabases::OpenArchive(const QString& folder, QString& failed, QString& error)
{
    struct Step { CDBCmdBase* session; const char* database; bool readOnly; };
    const Step steps[] = {
        {&m_dbMacchine, "macchine", false},          {&m_dbOfferte, "offerte", false},
        {&m_dbTemplate, "template", false},          {&m_dbPrezzi, "prezzi", false},
        {&m_dbLanguage, "language", false},          {&m_dbGlossario, "glossario", false},
        {&m_dbMacchineReadOnly, "macchine", true},   {&m_dbPrezziReadOnly, "prezzi", true},
    };
    for (const Step& step : steps) {
        if (!OpenOne(*step.session, folder, QString::fromLatin1(step.database), step.readOnly, error)) {
            failed = QString::fromLatin1(step.database);
            CloseAll();
            return false;
        }
    }
    return true;
}

void CDatabases::CloseAll()
{
    for (CDBCmdBase* s : {&m_dbMacchine, &m_dbOfferte, &m_dbTemplate, &m_dbPrezzi, &m_dbLanguage,
                          &m_dbGlossario, &m_dbMacchineReadOnly, &m_dbPrezziReadOnly})
        s->Close();
}
