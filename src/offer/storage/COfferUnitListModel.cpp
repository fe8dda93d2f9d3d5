#include "offer/storage/COfferUnitListModel.h"

#include "data/CLanguage.h"
#include "platform/CDBCmdBase.h"

COfferUnitListModel::COfferUnitListModel(const CLanguage& texts, QObject* parent)
    : QAbstractTableModel(parent), m_texts(texts)
{
}

bool COfferUnitListModel::Load(CDBCmdBase& session, qint64 idOffer, QString& error)
{
    beginResetModel();
    m_rows.clear();
    m_nIdOffer = idOffer;
    DbQuery q;
    const bool ok = session.OpenQuery(
        q, QStringLiteral("SELECT IDOfferRighe, Riferimento, Sigla, Portata, NComm FROM OFFERTE_RIGHE "
                          "WHERE IDOffer = ? ORDER BY IDOfferRighe"),
        {idOffer});
    for (; ok && !q.IsEOF(); q.MoveNext())
        m_rows.push_back({q.GetInt64(1), q.GetString(2), q.GetString(3), q.GetInt(4), q.GetString(5)});
    endResetModel();
    if (!ok)
        error = session.LastError();
    return ok;
}

void COfferUnitListModel::Clear()
{
    beginResetModel();
    m_rows.clear();
    m_nIdOffer = -1;
    endResetModel();
}

int COfferUnitListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int COfferUnitListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant COfferUnitListModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || index.row() < 0 || index.row() >= rowCount())
        return {};
    const OfferUnitRow& row = m_rows[static_cast<size_t>(index.row())];
    switch (index.column()) {
    case Riferimento: return row.m_strRiferimento;
    case Sigla: return row.m_strSigla;
    case Portata: return row.m_nPortata;
    case NComm: return row.m_strNComm;
    default: return {};
    }
}

QVariant COfferUnitListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Riferimento: return m_texts.GetText(27050);
    case Sigla: return m_texts.GetText(26180);
    case Portata: return m_texts.GetText(25810);
    case NComm: return m_texts.GetText(167910);
    default: return {};
    }
}
