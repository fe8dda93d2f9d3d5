#include "regression/TestSources.h"

#include "data/CDatabases.h"
#include "platform/CDBCmdBase.h"
#include "platform/DataSource.h"

#include <QFileInfo>

namespace TestSources {

bool Open(CDatabases& databases, const QString& archiveFolder, const QString& testArchiveFile, QString& error)
{
    struct Step { CDBCmdBase* session; const char* database; bool readOnly; };
    const Step steps[] = {
        {&databases.m_dbMacchine, "macchine", false},        {&databases.m_dbTemplate, "template", false},
        {&databases.m_dbPrezzi, "prezzi", false},            {&databases.m_dbLanguage, "language", false},
        {&databases.m_dbGlossario, "glossario", false},      {&databases.m_dbMacchineReadOnly, "macchine", true},
        {&databases.m_dbPrezziReadOnly, "prezzi", true},
    };
    for (const Step& step : steps) {
        if (!CDatabases::OpenOne(*step.session, archiveFolder, QString::fromLatin1(step.database), step.readOnly,
                                 error)) {
            databases.CloseAll();
            return false;
        }
    }
    DataSource tests;
    if (!OpenDataSource(testArchiveFile, tests, error) || !databases.m_dbOfferte.OpenSession(tests)) {
        if (error.isEmpty())
            error = databases.m_dbOfferte.LastError();
        error = QStringLiteral("Unable to open OFFERTE TEST MDB\n") + error;
        databases.CloseAll();
        return false;
    }
    return true;
}

bool OpenTestArchive(CDBCmdBase& session, const QString& testArchiveFile, QString& error)
{
    DataSource source;
    if (!OpenDataSource(testArchiveFile, source, error)) {
        error = QStringLiteral("Unable to open OFFERTE TEST MDB\n") + error;
        return false;
    }
    source.readOnly = true;
    if (!session.OpenSession(source)) {
        error = QStringLiteral("Unable to open OFFERTE TEST MDB\n") + session.LastError();
        return false;
    }
    return true;
}

QString ArchiveFolderOf(const CDatabases& databases)
{
    return QFileInfo(databases.m_dbMacchine.Source().file).absolutePath();
}

} // namespace TestSources
