#pragma once
// Start-up side of the shared cloud projects: reads the cloud configuration, selects the
// company's partition and container, and reads the published program versions. The cloud REST
// client is not part of this build yet, so the storage always reports itself not connected;
// the configuration is still read and checked, so a broken or readable-by-others file is told.
// Process-wide through App(); UI thread only.
#include "exchange/AppVersionInfo.h"

#include <QString>

class CCloudSetup
{
public:
    static CCloudSetup& App();
    // The configuration file: OVU_CLOUD_CONFIG, else <config folder>/Tessora/azure.cfg.
    static QString DefaultConfigFile();

    // Reads the configuration. The cloud is switched off for this run when `cloudAct` (the
    // profile's Options CLOUDACT) equals the configuration's "switch_off_code" (none configured:
    // nothing switches it off). False (with `error`) only when a configuration exists but cannot
    // be used; a missing one is not an error.
    bool InitCloudStorage(int cloudAct, const QString& configFile, QString& error);
    bool IsCloudOff() const { return m_bCloudOff; }

    void SelectCloudCompany(int company);
    const QString& Partition() const { return m_strPartition; }
    const QString& Container() const { return m_strContainer; }

    // Presets the texts to "N.A." and the currency version to 0, then reads the published entity;
    // false when the storage is not connected (the record keeps its presets).
    bool ReadApplicationInfo(AppVersionInfo& info) const;

    bool IsConnected() const { return m_bConnected; }
    bool IsConfigured() const { return !m_strAccount.isEmpty(); }

private:
    bool m_bConnected = false;
    bool m_bCloudOff = false;
    QString m_strAccount;
    QString m_strPartition;
    QString m_strContainer;
};
