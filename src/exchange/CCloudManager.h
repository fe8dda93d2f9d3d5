#pragma once
// The one connection of the program to the company's cloud storage: the table and blob clients
// built from the configuration, the company's partition ("%05d" of the company number) and
// blob container ("txp" + partition), and whether the table of remote offers was seen (the
// "ready" state every table operation asks first: "no Table" otherwise). The clients hold no
// per-request state and every caller keeps its own error text, so the UI thread and the upload
// worker may use the manager at the same time; the partition is guarded, the ready state atomic.
// Owned by CCloudSetup for the whole run.
#include "exchange/AppVersionInfo.h"
#include "platform/cloud/CloudConfig.h"
#include "platform/cloud/CloudError.h"

#include <QString>
#include <atomic>
#include <memory>
#include <mutex>

class CloudBlobClient;
class CloudHttp;
class CloudTableClient;
class SharedKeySigner;

class CCloudManager
{
public:
    static const QString kOffersTable;       // "REMOTEOFFEROVU"
    static const QString kApplicationsTable; // "APPLICATIONS"
    static const QString kNoTable;           // "no Table"

    CCloudManager();
    ~CCloudManager();

    // Builds the clients; false with `error` when the configuration is not usable.
    bool Configure(const CloudConfig& config, QString& error);
    bool IsConfigured() const { return m_table != nullptr; }

    // Lists the tables; the manager is ready once the table of remote offers is among them.
    bool ListTables(CloudError& error);
    bool IsTableReady() const { return m_bTableReady.load(); }
    // After a failure to reach the service: table operations say "no Table" until a listing
    // sees the table again.
    void MarkNotReady() { m_bTableReady = false; }

    void SelectCloudCompany(int company);
    QString Partition() const;
    QString Container() const;

    // Presets the texts to "N.A." and the currency version to 0, then reads the program's entity
    // (row "00001") of APPLICATIONS: -1 without partition or ready table, 0 when it cannot be
    // read (`error`), 1 when read.
    int ReadApplicationInfo(AppVersionInfo& info, CloudError& error) const;

    bool UploadBlob(const QString& file, const QString& blob, const QString& container, CloudError& error,
                    const std::atomic<bool>* cancel = nullptr) const;
    bool DownloadBlob(const QString& file, const QString& blob, const QString& container, CloudError& error,
                      const std::atomic<bool>* cancel = nullptr) const;
    bool DeleteBlob(const QString& blob, const QString& container, CloudError& error) const;

    // Null until configured.
    const CloudTableClient* Table() const { return m_table.get(); }

private:
    bool NotConfigured(CloudError& error) const;

    std::unique_ptr<CloudHttp> m_http;
    std::unique_ptr<SharedKeySigner> m_signer;
    std::unique_ptr<CloudTableClient> m_table;
    std::unique_ptr<CloudBlobClient> m_blob;
    std::atomic<bool> m_bTableReady{false};
    mutable std::mutex m_partitionMutex;
    QString m_strPartition;
};
