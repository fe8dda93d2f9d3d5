#include "offer/storage/COfferListModel.h"

#include "data/CLanguage.h"
#include "platform/CDBCmdBase.h"

namespace {
constexpr int kTextRemoteColumn = 195105;   // the column of a remote project's unit
}

COfferListModel::COfferListModel(const CLanguage& texts, bool templateMode, QObject* parent)
    : QAbstractTableModel(parent), m_texts(texts), m_bTemplateMode(templateMode)
{
}

bool COfferListModel::Load(CDBCmdBase& session, const OfferListQuery& query, QString& error)
{
    beginResetModel();
    m_rows.clear();
    DbQuery q;
    const bool ok = session.OpenQuery(q, query.Sql(), query.Values());
    for (; ok && !q.IsEOF(); q.MoveNext()) {
        OfferListRow row;
        row.m_nIdOffer = q.GetInt64("IDOffer");
        row.m_nAnno = q.GetInt("ANNO");
        row.m_strCliente = q.GetString("Cliente");
        if (!m_bTemplateMode) {
            row.m_strProgrs = q.GetString("PROGRS");
            row.m_strRiferimento = q.GetString("Riferimento");
            row.m_dataOfferta = q.Value("DataOfferta").toDateTime();
            row.m_nExport = q.IsNull(q.ColumnIndex("export")) ? -1 : q.GetInt("export");
            row.m_bLocked = q.GetInt("LOCK") != 0;
        }
        m_rows.push_back(row);
    }
    endResetModel();
    if (!ok)
        error = session.LastError();
    return ok;
}

const OfferListRow* COfferListModel::Row(int row) const
{
    return row >= 0 && row < static_cast<int>(m_rows.size()) ? &m_rows[static_cast<size_t>(row)] : nullptr;
}

int COfferListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int COfferListModel::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return m_bTemplateMode ? 2 : ColumnCount;
}

COfferListModel::Column COfferListModel::ColumnAt(int column) const
{
    if (m_bTemplateMode)
        return column == 0 ? Anno : Cliente;
    return static_cast<Column>(column);
}

QVariant COfferListModel::data(const QModelIndex& index, int role) const
{
    const OfferListRow* row = Row(index.row());
    if (!row || index.column() < 0 || index.column() >= columnCount())
        return {};
    const Column column = ColumnAt(index.column());
    if (role == Qt::DisplayRole)
        return Display(*row, column);
    if (role == Qt::CheckStateRole && column == Remote)
        return row->m_bLocked ? Qt::Checked : Qt::Unchecked;
    return {};
}

QVariant COfferListModel::Display(const OfferListRow& row, Column column) const
{
    switch (column) {
    case Anno: return row.m_nAnno;
    case Numero: return row.m_strProgrs;
    case Cliente: return row.m_strCliente;
    case Riferimento: return row.m_strRiferimento;
    case Data: return row.m_dataOfferta.date().toString(QStringLiteral("dd/MM/yyyy"));
    default: return {};
    }
}

QVariant COfferListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    if (m_bTemplateMode)
        return m_texts.GetText(section == 0 ? 25110 : 28011);
    switch (ColumnAt(section)) {
    case Anno: return m_texts.GetText(25110);
    case Numero: return m_texts.GetText(28010);
    case Cliente: return m_texts.GetText(28020);
    case Riferimento: return m_texts.GetText(27020);
    case Data: return m_texts.GetText(27160);
    default: return m_texts.GetText(kTextRemoteColumn);
    }
}
