#include "pricing/CGlossaryModel.h"

#include "platform/CDBCmdBase.h"
#include "platform/MessageSink.h"
#include "platform/NumberUtil.h"

CGlossaryModel::CGlossaryModel(CDBCmdBase& session, bool editable, QObject* parent)
    : QAbstractTableModel(parent), m_session(session), m_bEditable(editable)
{
}

bool CGlossaryModel::Load(QString& error)
{
    beginResetModel();
    m_items.clear();
    DbQuery q;
    const bool ok = m_session.OpenQuery(
        q, QStringLiteral("SELECT IDGLOSSARIO, DESCRIZIONE, PREZZO, TESTO FROM GLOSSARIO ORDER BY DESCRIZIONE"));
    for (; ok && !q.IsEOF(); q.MoveNext())
        m_items.push_back({q.GetInt64(1), q.GetString(2), q.GetCurrency(3), q.GetString(4)});
    endResetModel();
    if (!ok)
        error = m_session.LastError();
    return ok;
}

const GlossaryItem* CGlossaryModel::Item(int row) const
{
    return row >= 0 && row < rowCount() ? &m_items[static_cast<size_t>(row)] : nullptr;
}

int CGlossaryModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_items.size());
}

int CGlossaryModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant CGlossaryModel::data(const QModelIndex& index, int role) const
{
    const GlossaryItem* item = Item(index.row());
    if (!item || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    switch (index.column()) {
    case Descrizione: return item->m_strDescr;
    case Prezzo: return FormatPrice(item->m_curPrice);
    case Testo: return item->m_strText;
    default: return {};
    }
}

Qt::ItemFlags CGlossaryModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (m_bEditable && index.column() != Testo)
        f |= Qt::ItemIsEditable;
    return f;
}

bool CGlossaryModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!m_bEditable || role != Qt::EditRole || !Item(index.row()))
        return false;
    const QString text = value.toString();
    GlossaryItem& item = m_items[static_cast<size_t>(index.row())];
    if (index.column() == Descrizione) {
        if (!Store(index.row(), "DESCRIZIONE", text))
            return false;
        item.m_strDescr = text;
    } else if (index.column() == Prezzo) {
        Currency price;
        if (!ParsePrice(text, price)) {
            emit priceRefused();
            return false;
        }
        if (!Store(index.row(), "PREZZO", CurrencyToDouble(price)))
            return false;
        item.m_curPrice = price;
    } else {
        return false;
    }
    emit dataChanged(index, index);
    return true;
}

bool CGlossaryModel::SetText(int row, const QString& rtf)
{
    if (!m_bEditable || !Item(row))
        return false;
    if (!Store(row, "TESTO", rtf.isEmpty() ? QVariant() : QVariant(rtf)))
        return false;
    m_items[static_cast<size_t>(row)].m_strText = rtf;
    emit dataChanged(index(row, Testo), index(row, Testo));
    return true;
}

bool CGlossaryModel::DeleteRow(int row)
{
    const GlossaryItem* item = Item(row);
    if (!m_bEditable || !item)
        return false;
    if (!m_session.ExecuteSQL(QStringLiteral("DELETE FROM GLOSSARIO WHERE IDGLOSSARIO = ?"), {item->m_nId}))
        return false;
    beginRemoveRows(QModelIndex(), row, row);
    m_items.erase(m_items.begin() + row);
    endRemoveRows();
    return true;
}

bool CGlossaryModel::Store(int row, const char* column, const QVariant& value)
{
    const QString sql = QStringLiteral("UPDATE GLOSSARIO SET %1 = ? WHERE IDGLOSSARIO = ?").arg(QLatin1String(column));
    return m_session.ExecuteSQL(sql, {value, m_items[static_cast<size_t>(row)].m_nId});
}

QString CGlossaryModel::FormatPrice(const Currency& price)
{
    return QString::number(CurrencyToDouble(price), 'f', 2);
}

bool CGlossaryModel::ParsePrice(const QString& text, Currency& price)
{
    const QString t = text.trimmed().replace(u',', u'.');
    if (t.isEmpty()) {
        price = Currency();
        return true;
    }
    bool ok = false;
    const double value = t.toDouble(&ok);
    if (!ok || value < 0)
        return false;
    price = DoubleToCurrency(value);
    return true;
}
