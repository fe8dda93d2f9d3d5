#include "support/AppSessions.h"

#include "data/CDatabases.h"
#include "support/TestArchive.h"

AppSessions::AppSessions(const TestArchive& archive)
{
    QString failed;
    m_open = archive.IsReady() && CDatabases::App().OpenArchive(archive.Folder(), failed, m_error);
}

AppSessions::~AppSessions() { CDatabases::App().CloseAll(); }
