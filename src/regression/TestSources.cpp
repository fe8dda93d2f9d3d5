#include "regression/TestSources.h"

#include "data/CDatabases.h"
#include "platform/CDBCmdBase.h"
#include "platform/DataSource.h"

#include <QFileInfo>

namespace TestSources {

bool Open(CDatabases& databases, const QString& archiveFolder, const QString& testArchiveFile, QString& error)
{
    // A unit of the test offers is computed or opened from the archive and the test offers,
    // never written into them: every session is read-only.
    struct Step { CDBCmdBase* session; const char* database; };
    const Step steps[] = {
        {&databases.m_dbMacchine, "macchine"},   {&databases.m_dbTemplate, "template"},
        {&databases.m_dbPrezzi, "prezzi"},       {&databases.m_dbLanguage, "language"},
        {&databases.m_dbGlossario, "glossario"}, {&databases.m_dbMacchineReadOnly, "macchine"},
        {&databases.m_dbPrezziReadOnly, "prezzi"},
    };
    for (const Step& step : steps) {
        if (!CDatabases::OpenOne(*step.session, archiveFolder, QString::fromLatin1(step.database), true, error)) {
            databases.CloseAll();
            return false;
        }
    }
    if (!OpenTestArchive(databases.m_dbOfferte, testArchiveFile, error)) {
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
