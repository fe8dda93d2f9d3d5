#include "exchange/CRemoteProjectList.h"

#include "exchange/CCloudManager.h"
#include "platform/CDBCmdBase.h"
#include "platform/Currency.h"
#include "platform/NumberUtil.h"

#include <QColor>

namespace {
const QColor kFreeColour(255, 255, 200);
const QColor kTakenColour(245, 183, 50);
constexpr int kUserDigits = 5;
} // namespace

CRemoteProjectList::CRemoteProjectList(CCloudManager& cloud, QStringList headers, QObject* parent)
    : QAbstractTableModel(parent), m_cloud(cloud), m_table(cloud), m_users(cloud), m_headers(std::move(headers))
{
}

std::vector<RemoteAgency> CRemoteProjectList::Agencies(CDBCmdBase& catalogue, bool internalUse, int company,
                                                       const QString& ownAgency, QString& error)
{
    std::vector<RemoteAgency> agencies;
    DbQuery q;
    const bool opened =
        internalUse ? catalogue.OpenQuery(q, QStringLiteral("SELECT IDAGENZIA, DESCRIZIONE, CODAGENZIA FROM AGENZIE WHERE "
                                                            "COMPANY = ? OR COMPANY = -1 ORDER BY IDAGENZIA"),
                                          {company})
                    : catalogue.OpenQuery(q, QStringLiteral("SELECT IDAGENZIA, DESCRIZIONE, CODAGENZIA FROM AGENZIE WHERE "
                                                            "CODAGENZIA = ? ORDER BY IDAGENZIA"),
                                          {ownAgency});
    if (!opened) {
        error = catalogue.LastError();
        return agencies;
    }
    for (; !q.IsEOF(); q.MoveNext())
        agencies.push_back({q.GetInt(1), q.GetString(2), q.GetString(3)});
    return agencies;
}

int CRemoteProjectList::LoadUsers(const QString& agency)
{
    const int count = m_users.QueryUsers(agency);
    m_error = count < 0 ? m_users.LastErrorText() : QString();
    return count;
}

int CRemoteProjectList::Load(const QString& agency, int user, int year, bool sharedOnly, bool& unreachable)
{
    beginResetModel();
    m_rows.clear();
    m_total = 0.0;
    const int count = m_table.Query(agency, user, year, sharedOnly);
    unreachable = count < 0 && m_table.LastError().transport;
    m_error = count < 0 ? m_table.LastErrorText() : QString();
    if (count > 0)
        m_rows = m_table.Results();
    for (const RemoteOfferInfo& row : m_rows)
        m_total += row.totale;
    endResetModel();
    return count;
}

CRemoteProjectList::Verdict CRemoteProjectList::Recheck(int row)
{
    const RemoteOfferInfo& listed = Project(row);
    RemoteOfferInfo current;
    const bool read = m_table.Current(listed.rowkey, current);
    const int state = read ? current.shared : listed.shared;
    if (state > 0)
        return !read || current.shared == listed.shared ? Verdict::TakenAsListed : Verdict::TakenSince;
    return state == RemoteOfferInfo::kSharedFree ? Verdict::Free : Verdict::Private;
}

QString CRemoteProjectList::UserName(int id, bool fallbackToId) const
{
    const QString name = m_users.NameOf(id);
    if (!name.isEmpty() || !fallbackToId)
        return name;
    return QStringLiteral("%1").arg(id, kUserDigits, 10, QLatin1Char('0'));
}

QString CRemoteProjectList::Cell(const RemoteOfferInfo& r, int column) const
{
    switch (column) {
    case kOwner: return UserName(r.idutente, true);
    case kYear: return QString::number(r.anno);
    case kNumber: return QString::number(r.progr);
    case kDate: return r.dataoffer.isValid() ? QLocale().toString(r.dataoffer.toLocalTime().date(), QLocale::ShortFormat)
                                             : r.dataoffertext;
    case kCustomer: return r.cliente;
    case kReference: return r.riferimento;
    case kRevision: return r.revisione;
    case kUnits: return QString::number(r.nmacchine);
    case kTotal: return QStringLiteral("€ ") + FormatCurrency(Currency::FromDouble(r.totale));
    case kRowKey: return r.rowkey;
    case kBlob: return r.blobname;
    case kIdOffer: return QString::number(r.idofferta);
    case kShared: return QString::number(r.shared);
    case kUserId: return QString::number(r.idutente);
    case kOfferText: return r.OffertaS;
    case kLockedBy: return r.shared > 0 ? UserName(r.shared, false) : QString();
    default: return {};
    }
}

int CRemoteProjectList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int CRemoteProjectList::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumnCount; }

QVariant CRemoteProjectList::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const RemoteOfferInfo& r = Project(index.row());
    if (role == Qt::DisplayRole)
        return Cell(r, index.column());
    if (role == Qt::BackgroundRole && r.shared >= RemoteOfferInfo::kSharedFree)
        return r.shared == RemoteOfferInfo::kSharedFree ? kFreeColour : kTakenColour;
    return {};
}

QVariant CRemoteProjectList::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_headers.size())
        return m_headers.at(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}
