#include "exchange/CCloudSetup.h"

#include <QFile>
#include <QSettings>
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
    m_bConnected = false;
    m_bCloudOff = false;
    if (!QFile::exists(configFile))
        return true;
    const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther |
                        QFileDevice::WriteOther;
    if (QFile(configFile).permissions() & others) {
        error = QStringLiteral("The cloud configuration %1 must be readable by its owner only (chmod 600)")
                    .arg(configFile);
        return false;
    }
    const QSettings config(configFile, QSettings::IniFormat);
    m_strAccount = config.value(QStringLiteral("account")).toString();
    const int switchOffCode = config.value(QStringLiteral("switch_off_code"), 0).toInt();
    m_bCloudOff = switchOffCode != 0 && cloudAct == switchOffCode;
    if (config.status() != QSettings::NoError || m_strAccount.isEmpty()) {
        error = QStringLiteral("The cloud configuration %1 names no account").arg(configFile);
        return false;
    }
    return true;
}

void CCloudSetup::SelectCloudCompany(int company)
{
    m_strPartition = QStringLiteral("%1").arg(company, 5, 10, QLatin1Char('0'));
    m_strContainer = QStringLiteral("txp") + m_strPartition;
}

bool CCloudSetup::ReadApplicationInfo(AppVersionInfo& info) const
{
    const QString na = QStringLiteral("N.A.");
    info.m_strVersion = na;
    info.m_strVersionDBMac = na;
    info.m_strExeVer = na;
    info.m_strVersionSetup = na;
    info.m_strUrlSetup = na;
    info.m_nVersionValuta = 0;
    return m_bConnected;
}
