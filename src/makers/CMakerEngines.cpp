#include "makers/CMakerEngines.h"

#include <QDir>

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
    // Copies of the fan data for the charts of chosen fans.
    const std::pair<FanCatalogue*, QString> charts[] = {
        {&m_zaData, fanDataFolder + QStringLiteral("ziehl-abegg.json")},
        {&m_gebData, fanDataFolder + QStringLiteral("gebhardt.json")},
        {&m_ebmData, QDir(ebmDataFolder).filePath(QStringLiteral("ebm-papst.json"))}};
    for (const auto& [catalogue, file] : charts)
        if (!catalogue->Load(file, error))
            problems << QStringLiteral("Fan curves: ") + error;
    return problems;
}

const FanCatalogue* CMakerEngines::FanData(const std::string& maker) const
{
    if (maker == "ZA")
        return &m_zaData;
    if (maker == "GEB")
        return &m_gebData;
    return maker == "EBM" ? &m_ebmData : nullptr;
}
