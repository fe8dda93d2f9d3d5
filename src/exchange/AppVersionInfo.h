#pragma once
// Versions of the program as the running program knows them, or as the cloud table of
// program versions publishes them (for the update notice).
#include <QString>

struct AppVersionInfo
{
    QString m_strVersion;
    QString m_strVersionDBMac;
    QString m_strVersionDBPrz;
    QString m_strExeVer;
    QString m_strVersionSetup;
    QString m_strUrlSetup;
    int m_nVersionValuta = 0;
    int m_nTipoCloud = 0;
    int m_nContatoreUnivoco = 0;
};
