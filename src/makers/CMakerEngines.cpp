#include "makers/CMakerEngines.h"

CMakerEngines& CMakerEngines::App()
{
    static CMakerEngines engines;
    return engines;
}

QStringList CMakerEngines::Load(const QString& ebmDataFolder, const QString& fanDataFolder,
                                const QString& chartFolder)
{
    QStringList problems;
    if (m_plugFans.SetXmlPath(ebmDataFolder.toStdString()) < 0)
        problems << QStringLiteral("EBM fan error, data file not found in %1").arg(ebmDataFolder);
    QString error;
    if (!m_fanSelect.Open(fanDataFolder, chartFolder, error))
        problems << error;
    if (!m_fanService.Open(fanDataFolder, error))
        problems << error;
    return problems;
}
