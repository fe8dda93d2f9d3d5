#include "exchange/CCloudManager.h"

#include "platform/cloud/CloudBlobClient.h"
#include "platform/cloud/CloudHttp.h"
#include "platform/cloud/CloudTableClient.h"
#include "platform/cloud/SharedKeySigner.h"

namespace {
const QLatin1String kNotAvailable("N.A.");
constexpr int kProgramEntity = 1;
} // namespace

const QString CCloudManager::kOffersTable = QStringLiteral("REMOTEOFFEROVU");
const QString CCloudManager::kApplicationsTable = QStringLiteral("APPLICATIONS");
const QString CCloudManager::kNoTable = QStringLiteral("no Table");

CCloudManager::CCloudManager() = default;
CCloudManager::~CCloudManager() = default;

bool CCloudManager::Configure(const CloudConfig& config, QString& error)
{
    m_bTableReady = false;
    if (!config.Validate(error))
        return false;
    m_blob.reset();
    m_table.reset();
    m_http = std::make_unique<CloudHttp>(config.connectTimeoutSeconds, config.timeoutSeconds);
    m_signer = std::make_unique<SharedKeySigner>(config.account, config.key);
    m_table = std::make_unique<CloudTableClient>(*m_http, *m_signer, config.tableEndpoint);
    m_blob = std::make_unique<CloudBlobClient>(*m_http, *m_signer, config.blobEndpoint);
    return true;
}

bool CCloudManager::NotConfigured(CloudError& error) const
{
    if (m_table)
        return false;
    error = {0, kNoTable, false};
    return true;
}

bool CCloudManager::ListTables(CloudError& error)
{
    if (NotConfigured(error))
        return false;
    QStringList names;
    if (!m_table->ListTables(names, error))
        return false;
    m_bTableReady = names.contains(kOffersTable);
    return true;
}

void CCloudManager::SelectCloudCompany(int company)
{
    const std::lock_guard<std::mutex> guard(m_partitionMutex);
    m_strPartition = QStringLiteral("%1").arg(company, 5, 10, QLatin1Char('0'));
}

QString CCloudManager::Partition() const
{
    const std::lock_guard<std::mutex> guard(m_partitionMutex);
    return m_strPartition;
}

QString CCloudManager::Container() const
{
    const QString partition = Partition();
    return partition.isEmpty() ? QString() : QStringLiteral("txp") + partition;
}

int CCloudManager::ReadApplicationInfo(AppVersionInfo& info, CloudError& error) const
{
    info.m_strVersion = kNotAvailable;
    info.m_strVersionDBMac = kNotAvailable;
    info.m_strExeVer = kNotAvailable;
    info.m_strVersionSetup = kNotAvailable;
    info.m_strUrlSetup = kNotAvailable;
    info.m_nVersionValuta = 0;
    const QString partition = Partition();
    if (partition.isEmpty())
        return -1;
    if (!m_bTableReady || !m_table) {
        error = {0, kNoTable, false};
        return -1;
    }
    CloudEntity entity;
    if (!m_table->GetEntity(kApplicationsTable, partition, QStringLiteral("%1").arg(kProgramEntity, 5, 10, QLatin1Char('0')),
                            entity, error))
        return 0;
    info.m_strVersion = entity.Text(QStringLiteral("Version"), info.m_strVersion);
    info.m_strVersionDBMac = entity.Text(QStringLiteral("VersionDBMac"), info.m_strVersionDBMac);
    info.m_strVersionDBPrz = entity.Text(QStringLiteral("VersionDBPrz"), info.m_strVersionDBPrz);
    info.m_strExeVer = entity.Text(QStringLiteral("exever"), info.m_strExeVer);
    info.m_strVersionSetup = entity.Text(QStringLiteral("VersionSetup"), info.m_strVersionSetup);
    info.m_strUrlSetup = entity.Text(QStringLiteral("urlSetup"), info.m_strUrlSetup);
    info.m_nVersionValuta = entity.Int(QStringLiteral("VersionValuta"), info.m_nVersionValuta);
    info.m_nTipoCloud = entity.Int(QStringLiteral("TipoCloud"), info.m_nTipoCloud);
    info.m_nContatoreUnivoco = entity.Int(QStringLiteral("ContatoreUnivoco"), info.m_nContatoreUnivoco);
    return 1;
}

bool CCloudManager::UploadBlob(const QString& file, const QString& blob, const QString& container, CloudError& error,
                               const std::atomic<bool>* cancel) const
{
    return !NotConfigured(error) && m_blob->PutBlob(container, blob, file, error, cancel);
}

bool CCloudManager::DownloadBlob(const QString& file, const QString& blob, const QString& container, CloudError& error,
                                 const std::atomic<bool>* cancel) const
{
    return !NotConfigured(error) && m_blob->GetBlob(container, blob, file, error, cancel);
}

bool CCloudManager::DeleteBlob(const QString& blob, const QString& container, CloudError& error) const
{
    return !NotConfigured(error) && m_blob->DeleteBlob(container, blob, error);
}
