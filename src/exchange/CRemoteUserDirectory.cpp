#include "exchange/CRemoteUserDirectory.h"

#include "exchange/CCloudManager.h"
#include "exchange/RemoteOfferKey.h"
#include "platform/cloud/CloudTableClient.h"

namespace {
const QLatin1String kAllAgencies("-1");
constexpr int kAgencyLength = 4;
constexpr int kUserDigits = 5;
constexpr int kMaxBranchKey = 11;
} // namespace

const QString CRemoteUserDirectory::kUsersTable = QStringLiteral("USERS");
const QString CRemoteUserDirectory::kBranchesTable = QStringLiteral("BRANCHES");

bool CRemoteUserDirectory::Ready(QString& partition)
{
    m_error = {};
    partition = m_cloud.Partition();
    if (partition.isEmpty())
        return false;
    if (!m_cloud.IsTableReady() || !m_cloud.Table()) {
        m_error = {0, CCloudManager::kNoTable, false};
        return false;
    }
    return true;
}

int CRemoteUserDirectory::QueryUsers(const QString& agency)
{
    m_users.clear();
    m_branch = RemoteBranchInfo{};
    const bool all = agency == kAllAgencies;
    if (!all && RemoteOfferKey::IsAgencyCode(agency))
        ReadBranch(agency + m_cloud.Partition(), m_branch);   // a missing branch does not stop the list
    QString partition;
    if (!Ready(partition)) {
        if (partition.isEmpty())
            return 0;
        CloudError listing;
        m_cloud.ListTables(listing);
        return -1;
    }
    if (!all && !RemoteOfferKey::IsAgencyCode(agency)) {
        m_error = {0, QStringLiteral("The agency code \"%1\" is not four digits or capital letters").arg(agency), false};
        return -1;
    }
    const QString low = (all ? QStringLiteral("0000") : agency) + QStringLiteral("00000");
    const QString high = (all ? QStringLiteral("ZZZZ") : agency) + QStringLiteral("99999");
    const QString filter = QStringLiteral("PartitionKey eq %1 and RowKey ge %2 and RowKey le %3")
                               .arg(CloudTableClient::Literal(partition), CloudTableClient::Literal(low),
                                    CloudTableClient::Literal(high));
    std::vector<CloudEntity> found;
    if (!m_cloud.Table()->QueryEntities(kUsersTable, filter, found, m_error))
        return -1;
    for (const CloudEntity& e : found) {
        RemoteUserInfo user;
        user.agency = e.rowKey.left(kAgencyLength);
        bool ok = false;
        user.userId = e.rowKey.mid(kAgencyLength, kUserDigits).toInt(&ok);
        if (!ok)
            continue;
        user.displayName = e.Text(QStringLiteral("nome"), QStringLiteral("%1").arg(user.userId, kUserDigits, 10, QLatin1Char('0')));
        m_users.push_back(user);
    }
    return static_cast<int>(m_users.size());
}

bool CRemoteUserDirectory::ReadUser(int index, RemoteUserInfo& user) const
{
    if (index < 0 || index >= static_cast<int>(m_users.size()))
        return false;
    user = m_users[static_cast<size_t>(index)];
    return true;
}

QString CRemoteUserDirectory::NameOf(int id) const
{
    for (const RemoteUserInfo& user : m_users)
        if (user.userId == id)
            return user.displayName;
    return {};
}

RemoteBranchInfo CRemoteUserDirectory::BranchFromEntity(const QString& key, const CloudEntity& e)
{
    RemoteBranchInfo b;
    b.key = key;
    b.agency = key.left(kAgencyLength);
    b.number = key.mid(kAgencyLength, kUserDigits).toInt();
    const auto text = [&e](const char* name) { return e.Text(QString::fromLatin1(name)); };
    b.cliente = text("cliente");
    b.cognome = text("cognome");
    b.nome = text("nome");
    b.ditta = text("ditta");
    b.professione = text("professione");
    b.via = text("via");
    b.telefono = text("telefono");
    b.cap = text("cap");
    b.cellulare = text("cellulare");
    b.citta = text("citta");
    b.provincia = text("provincia");
    b.fax = text("fax");
    b.email = text("email");
    b.stato = text("stato");
    b.iddistributore = e.Int(QStringLiteral("iddistributore"), 0);
    b.KFactor = e.Double(QStringLiteral("KFactor"), kDefaultKFactor);
    b.Discount = e.Double(QStringLiteral("Discount"), 0.0);
    return b;
}

bool CRemoteUserDirectory::ReadBranch(const QString& key, RemoteBranchInfo& branch)
{
    QString partition;
    if (!Ready(partition))
        return false;
    if (key.isEmpty()) {
        m_error = {0, QStringLiteral("Invalid key"), false};
        return false;
    }
    if (key.size() > kMaxBranchKey) {
        m_error = {0, QStringLiteral("code too long. Verify branches table"), false};
        return false;
    }
    CloudEntity entity;
    if (!m_cloud.Table()->GetEntity(kBranchesTable, partition, key, entity, m_error))
        return false;
    branch = BranchFromEntity(key, entity);
    return true;
}
