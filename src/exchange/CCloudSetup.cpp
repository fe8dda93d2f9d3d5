#include "exchange/CCloudSetup.h"

#include "platform/cloud/CloudConfig.h"

#include <QStandardPaths>

CCloudSetup& CCloudSetup::App()
{
    static CCloudSetup setup;
    return setup;
}

QString CCloudSetup::DefaultConfigFile()
{
    if (qEnvironmentVariableIsSet("OVU_CLOUD_CONFIG"))
        return qEnvironmentVariable("OVU_CLOUD_CONFIG");
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Tessora/azure.cfg");
}

bool CCloudSetup::InitCloudStorage(int cloudAct, const QString& configFile, QString& error)
{
    m_bCloudOff = false;
    m_connectError.clear();
    m_manager.MarkNotReady();
    CloudConfig config;
    bool exists = false;
    if (!CloudConfig::Load(configFile, config, exists, error))
        return !exists;
    m_bCloudOff = config.switchOffCode != 0 && cloudAct == config.switchOffCode;
    if (m_bCloudOff)
        return true;
    if (!m_manager.Configure(config, error))
        return false;
    CloudError listing;
    if (!m_manager.ListTables(listing))
        m_connectError = listing.Formatted();
    else if (!m_manager.IsTableReady())
        m_connectError = QStringLiteral("The cloud storage has no table %1").arg(CCloudManager::kOffersTable);
    return true;
}

bool CCloudSetup::ReadApplicationInfo(AppVersionInfo& info) const
{
    CloudError error;
    return m_manager.ReadApplicationInfo(info, error) == 1;
}
