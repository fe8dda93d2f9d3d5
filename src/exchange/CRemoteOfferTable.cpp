#include "exchange/CRemoteOfferTable.h"

#include "exchange/CCloudManager.h"
#include "exchange/RemoteOfferKey.h"
#include "platform/cloud/CloudTableClient.h"

#include <QDateTime>

namespace {

const QLatin1String kString("Edm.String");
const QLatin1String kInt32("Edm.Int32");
const QLatin1String kDouble("Edm.Double");
const QLatin1String kDateTime("Edm.DateTime");
const QLatin1String kShared("shared");
const QLatin1String kAllAgencies("-1");
constexpr int kUnshareAttempts = 5;

QString UtcText(const QDateTime& date)
{
    return date.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ssZ"));
}

QString Pad(int value, int width) { return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0')); }

} // namespace

bool CRemoteOfferTable::Fail(const QString& text)
{
    m_error = {0, text, false};
    return false;
}

bool CRemoteOfferTable::Ready(QString& partition)
{
    m_error = {};
    partition = m_cloud.Partition();
    if (partition.isEmpty())
        return false;
    if (!m_cloud.IsTableReady() || !m_cloud.Table())
        return Fail(CCloudManager::kNoTable);
    return true;
}

void CRemoteOfferTable::Step(SaveStep step) const
{
    if (m_observer)
        m_observer(step);
}

CloudEntity CRemoteOfferTable::ToEntity(const RemoteOfferInfo& info, const QString& partition, const QString& rowKey,
                                        const QString& blob) const
{
    CloudEntity e{partition, rowKey, {}, {}};
    e.Set(QStringLiteral("cliente"), kString, info.cliente);
    e.Set(QStringLiteral("riferimento"), kString, info.riferimento);
    e.Set(QStringLiteral("totale"), kDouble, QString::number(info.totale, 'f', 2));
    e.Set(QStringLiteral("nmacchine"), kInt32, QString::number(info.nmacchine));
    if (info.dataoffer.isValid())
        e.Set(QStringLiteral("dataoffer"), kDateTime, UtcText(info.dataoffer));
    e.Set(QStringLiteral("blobname"), kString, blob);
    e.Set(QStringLiteral("revisione"), kString, info.revisione.isEmpty() ? QStringLiteral("0") : info.revisione);
    e.Set(QStringLiteral("statoLavoro"), kInt32, QString::number(info.statoLavoro));
    e.Set(QStringLiteral("oneriAggiuntivi"), kString, info.oneriAggiuntivi);
    e.Set(QStringLiteral("ordine"), kInt32, QStringLiteral("0"));
    e.Set(kShared, kInt32, QString::number(info.shared));
    e.Set(QStringLiteral("OffertaS"), kString, info.OffertaS);
    e.Set(QStringLiteral("anno"), kInt32, QString::number(info.anno));
    e.Set(QStringLiteral("idofferta"), kInt32, QString::number(info.idofferta));
    return e;
}

RemoteOfferInfo CRemoteOfferTable::FromEntity(const CloudEntity& e)
{
    RemoteOfferInfo info;
    RemoteOfferKey::Parse(e.rowKey, info);
    info.rowkey = e.rowKey;
    info.cliente = e.Text(QStringLiteral("cliente"));
    info.riferimento = e.Text(QStringLiteral("riferimento"));
    info.totale = e.Double(QStringLiteral("totale"), 0.0);
    info.nmacchine = e.Int(QStringLiteral("nmacchine"), 1);
    const QString date = e.Text(QStringLiteral("dataoffer"));
    info.dataoffertext = QString(date).replace(QLatin1Char('T'), QLatin1Char(' ')).remove(QLatin1Char('Z'));
    info.dataoffer = QDateTime::fromString(date, Qt::ISODate);
    info.blobname = e.Text(QStringLiteral("blobname"));
    info.revisione = e.Text(QStringLiteral("revisione"));
    info.statoLavoro = e.Int(QStringLiteral("statoLavoro"), -1);
    info.oneriAggiuntivi = e.Text(QStringLiteral("oneriAggiuntivi"));
    info.ordine = e.Int(QStringLiteral("ordine"), 0);
    info.shared = e.Int(kShared, RemoteOfferInfo::kNotShared);
    info.OffertaS = e.Text(QStringLiteral("OffertaS"));
    return info;
}

bool CRemoteOfferTable::WriteEntity(CloudEntity& entity, bool exists, const QString& etag)
{
    const CloudTableClient& table = *m_cloud.Table();
    return exists ? table.ReplaceEntity(CCloudManager::kOffersTable, entity, etag, m_error)
                  : table.InsertEntity(CCloudManager::kOffersTable, entity, m_error);
}

bool CRemoteOfferTable::Save(const RemoteOfferInfo& info, const QString& file, const std::atomic<bool>* cancel)
{
    QString partition;
    if (!Ready(partition))
        return partition.isEmpty() ? Fail(QStringLiteral("No cloud company is selected")) : false;
    QString rowKey;
    QString error;
    if (!RemoteOfferKey::Build(info, rowKey, error))
        return Fail(error);
    CloudEntity stored;
    bool exists = m_cloud.Table()->GetEntity(CCloudManager::kOffersTable, partition, rowKey, stored, m_error);
    if (!exists && (m_error.transport || m_error.code != CloudTableClient::kNotFound))
        return false;
    m_error = {};
    const QString oldBlob = exists ? stored.Text(QStringLiteral("blobname")) : QString();
    const QString newBlob = rowKey + QLatin1Char('-') + QString::number(QDateTime::currentMSecsSinceEpoch());
    const QString container = m_cloud.Container();
    if (!m_cloud.UploadBlob(file, newBlob, container, m_error, cancel))
        return false;
    Step(SaveStep::BlobUploaded);
    CloudEntity entity = ToEntity(info, partition, rowKey, newBlob);
    if (!WriteEntity(entity, exists, stored.etag)) {
        const CloudError failure = m_error;
        CloudError cleanup;
        m_cloud.DeleteBlob(newBlob, container, cleanup);
        m_error = failure;
        if (failure.code == CloudTableClient::kPreconditionFailed)
            m_error.text = QStringLiteral("The shared offer was changed by another user meanwhile; it was left as it is");
        return false;
    }
    Step(SaveStep::EntityWritten);
    CloudError cleanup;
    if (!oldBlob.isEmpty() && oldBlob != newBlob)
        m_cloud.DeleteBlob(oldBlob, container, cleanup);   // a stray old blob harms nothing
    return true;
}

QString CRemoteOfferTable::Filter(const QString& partition, const QString& agency, int user, int year, bool sharedOnly)
{
    const bool allAgencies = agency == kAllAgencies;
    const QString a1 = allAgencies ? QStringLiteral("0000") : agency;
    const QString a2 = allAgencies ? QStringLiteral("ZZZZ") : agency;
    const int u1 = user == -1 ? 0 : user;
    const int u2 = user == -1 ? 99999 : user;
    const int y1 = year == -1 ? 0 : year;
    const int y2 = year == -1 ? 9999 : year;
    const QString low = a1 + Pad(u1, 5) + Pad(y1, 4) + Pad(0, 6) + Pad(0, 7);
    const QString high = a2 + Pad(u2, 5) + Pad(y2, 4) + Pad(999999, 6) + Pad(9999999, 7);
    QString filter = QStringLiteral("PartitionKey eq %1 and RowKey ge %2 and RowKey le %3")
                         .arg(CloudTableClient::Literal(partition), CloudTableClient::Literal(low),
                              CloudTableClient::Literal(high));
    if (sharedOnly)
        filter += QStringLiteral(" and shared ge 0");
    if (year != -1 && !allAgencies)
        filter += QStringLiteral(" and dataoffer ge datetime'%1-01-01T00:00:00Z' and dataoffer le datetime'%1-12-31T23:59:59Z'")
                      .arg(Pad(year, 4));
    return filter;
}

int CRemoteOfferTable::Query(const QString& agency, int user, int year, bool sharedOnly)
{
    m_results.clear();
    QString partition;
    if (!Ready(partition)) {
        if (partition.isEmpty())
            return 0;
        CloudError listing;
        m_cloud.ListTables(listing);   // a listing that sees the table makes the next query work
        return -1;
    }
    if (agency != kAllAgencies && !RemoteOfferKey::IsAgencyCode(agency)) {
        Fail(QStringLiteral("The agency code \"%1\" is not four digits or capital letters").arg(agency));
        return -1;
    }
    if (user < -1 || year < -1 || year > 9999) {
        Fail(QStringLiteral("No remote offers can be listed for user %1 and year %2").arg(user).arg(year));
        return -1;
    }
    std::vector<CloudEntity> found;
    if (!m_cloud.Table()->QueryEntities(CCloudManager::kOffersTable, Filter(partition, agency, user, year, sharedOnly),
                                        found, m_error))
        return -1;
    for (const CloudEntity& e : found)
        m_results.push_back(FromEntity(e));
    return static_cast<int>(m_results.size());
}

bool CRemoteOfferTable::Read(int index, RemoteOfferInfo& info) const
{
    if (index < 0 || index >= static_cast<int>(m_results.size()))
        return false;
    info = m_results[static_cast<size_t>(index)];
    return true;
}

bool CRemoteOfferTable::Current(const QString& rowKey, RemoteOfferInfo& info)
{
    QString partition;
    if (!Ready(partition))
        return false;
    CloudEntity entity;
    if (!m_cloud.Table()->GetEntity(CCloudManager::kOffersTable, partition, rowKey, entity, m_error))
        return false;
    info = FromEntity(entity);
    return true;
}

bool CRemoteOfferTable::Delete(const RemoteOfferInfo& info)
{
    QString partition;
    if (!Ready(partition))
        return false;
    QString rowKey;
    QString error;
    if (!RemoteOfferKey::Build(info, rowKey, error))
        return Fail(error);
    return m_cloud.Table()->DeleteEntity(CCloudManager::kOffersTable, partition, rowKey, m_error);
}

bool CRemoteOfferTable::WriteShared(const QString& rowKey, int shared, bool onlyWhenFree, LockResult& result)
{
    result = LockResult::Failed;
    QString partition;
    if (!Ready(partition))
        return false;
    RemoteOfferInfo parsed;
    if (!RemoteOfferKey::Parse(rowKey, parsed))
        return Fail(QStringLiteral("\"%1\" is not the key of a remote offer").arg(rowKey));
    CloudEntity entity;
    if (!m_cloud.Table()->GetEntity(CCloudManager::kOffersTable, partition, rowKey, entity, m_error))
        return false;
    if (onlyWhenFree && entity.Int(kShared, RemoteOfferInfo::kNotShared) > 0) {
        result = LockResult::Taken;
        return false;
    }
    const QString etag = entity.etag;
    entity.Set(kShared, kInt32, QString::number(shared));
    if (m_cloud.Table()->ReplaceEntity(CCloudManager::kOffersTable, entity, etag, m_error)) {
        result = LockResult::Locked;
        return true;
    }
    if (m_error.code == CloudTableClient::kPreconditionFailed && !m_error.transport) {
        m_error = {};
        result = LockResult::Taken;
    }
    return false;
}

CRemoteOfferTable::LockResult CRemoteOfferTable::Lock(const QString& rowKey, int user)
{
    LockResult result;
    WriteShared(rowKey, user, true, result);
    return result;
}

bool CRemoteOfferTable::Unshare(const QString& rowKey)
{
    LockResult result = LockResult::Failed;
    for (int attempt = 0; attempt < kUnshareAttempts; ++attempt) {
        if (WriteShared(rowKey, RemoteOfferInfo::kNotShared, false, result))
            return true;
        if (result != LockResult::Taken)   // changed between read and write: read again
            return false;
    }
    return Fail(QStringLiteral("The shared offer kept changing; it could not be made private"));
}
