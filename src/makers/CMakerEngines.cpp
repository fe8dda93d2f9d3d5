#include "makers/CMakerEngines.h"

CMakerEngines& CMakerEngines::App()
{
    static CMakerEngines engines;
    return engines;
}

QStringList CMakerEngines::Load(const QString& shareFolder, const QString& ebmDataFolder,
                                const QString& chartFolder)
{
    QStringList problems;
    if (m_plugFans.SetXmlPath(ebmDataFolder.toStdString()) < 0)
        problems << QStringLiteral("EBM fan error, data file not found in %1").arg(ebmDataFolder);
    const QString fanDataFolder = shareFolder + QStringLiteral("fans/");
    QString error;
    if (!m_coils.Load(shareFolder + QStringLiteral("coil/"), error))
        problems << error;
    if (!m_fanSelect.Open(fanDataFolder, chartFolder, error))
        problems << error;
    if (!m_fanService.Open(fanDataFolder, error))
        problems << error;
    return problems;
}
