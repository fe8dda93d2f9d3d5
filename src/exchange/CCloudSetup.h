#pragma once
// Start-up side of the shared cloud projects: reads the cloud configuration (an owner-only INI
// file: account, key, endpoints), configures the cloud manager and lists its tables, selects
// the company's partition and container, and reads the published program versions. The
// storage is "connected" once the listing has seen the table of remote offers; a server that
// cannot be reached leaves it not connected, with the reason in ConnectError(). A broken or
// readable-by-others configuration is an error. Process-wide through App(); UI thread, except
// the manager, which the upload worker shares.
#include "exchange/AppVersionInfo.h"
#include "exchange/CCloudManager.h"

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

    void SelectCloudCompany(int company) { m_manager.SelectCloudCompany(company); }
    QString Partition() const { return m_manager.Partition(); }
    QString Container() const { return m_manager.Container(); }

    // Presets the texts to "N.A." and the currency version to 0, then reads the published entity;
    // false when it could not be read (the record keeps its presets).
    bool ReadApplicationInfo(AppVersionInfo& info) const;

    bool IsConnected() const { return m_manager.IsTableReady(); }
    bool IsConfigured() const { return m_manager.IsConfigured(); }
    const QString& ConnectError() const { return m_connectError; }
    CCloudManager& Manager() { return m_manager; }

private:
    bool m_bCloudOff = false;
    QString m_connectError;
    CCloudManager m_manager;
};
