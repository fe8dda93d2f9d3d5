#include "ui/views/CDAOCombo.h"

#include "platform/CDBCmdBase.h"

#include <QDateTime>
#include <QRegularExpression>

CDAOCombo::CDAOCombo(QWidget* parent) : CFlatComboBox(parent)
{
}

bool CDAOCombo::AttachDataSource(CDBCmdBase& session)
{
    if (!m_session && session.IsOpen()) {
        m_nKeyColumn = 1;
        m_nTextColumn = 2;
        m_session = &session;
    }
    return m_session != nullptr;
}

bool CDAOCombo::OpenQuery(const QString& sql, const QVariantList& values)
{
    m_rows.clear();
    if (!m_session)
        return false;
    DbQuery query;
    if (!m_session->OpenQuery(query, sql, values))
        return false;
    for (; !query.IsEOF(); query.MoveNext()) {
        QVariantList row;
        for (int c = 1; c <= query.ColumnCount(); ++c)
            row << query.Value(c);
        m_rows.push_back(row);
    }
    return true;
}

void CDAOCombo::FillFromRowset(const QList<int>& columns, const QStringList& formats)
{
    clear();
    for (const QVariantList& row : m_rows) {
        QString text;
        if (columns.isEmpty())
            text = GetColumnText(m_nTextColumn, row);
        for (int i = 0; i < columns.size(); ++i) {
            const QString format = formats.value(i);
            const qsizetype semi = format.indexOf(QLatin1Char(';'));
            const QString prefix = semi < 0 ? format : format.left(semi);
            if (!format.isEmpty() && !prefix.isEmpty())
                text += prefix + QLatin1Char(' ');
            text += GetColumnText(columns.at(i), row) + QLatin1Char(' ');
            if (semi >= 0)
                text += format.mid(semi + 1) + QLatin1Char(' ');
        }
        addItem(text, row.value(m_nKeyColumn - 1).toLongLong());
    }
    setCurrentIndex(count() > 0 ? 0 : -1);
}

QString CDAOCombo::GetColumnText(int column, const QVariantList& row) const
{
    if (column < 1 || column > row.size())
        return QString();
    const QVariant& value = row.at(column - 1);
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return value.isNull() ? QString() : QString::number(value.toDouble(), 'f', 2);
    case QMetaType::QDateTime:
    case QMetaType::QDate:
        return value.isNull() ? QStringLiteral("#12-31-88#")
                              : value.toDateTime().toString(QStringLiteral("MM-dd-yyyy HH:mm:ss"));
    default:
        return value.toString();
    }
}

QVariant CDAOCombo::GetSelectedColumnValue(int column) const
{
    const qint64 key = GetSelectedItemData();
    if (key == -1 || currentIndex() < 0)
        return kNoValue;
    for (const QVariantList& row : m_rows) {
        if (row.value(m_nKeyColumn - 1).toLongLong() != key)
            continue;
        if (column < 1 || column > row.size() || row.at(column - 1).isNull())
            return kNoValue;
        const QVariant& value = row.at(column - 1);
        switch (value.typeId()) {
        case QMetaType::Int: case QMetaType::LongLong: case QMetaType::Short: case QMetaType::UInt:
        case QMetaType::Double: case QMetaType::Float: case QMetaType::QString:
            return value;
        default:
            return kNoValue;
        }
    }
    return kNoValue;
}

int CDAOCombo::SelectItemData(qint64 key)
{
    setCurrentIndex(findData(key));
    return currentIndex();
}

qint64 CDAOCombo::GetSelectedItemData() const
{
    return currentIndex() < 0 ? -1 : currentData().toLongLong();
}

int CDAOCombo::SelectNumber(double value)
{
    static const QRegularExpression leadingNumber(
        QStringLiteral("^\\s*([+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?)"));
    for (int i = 0; i < count(); ++i) {
        const QRegularExpressionMatch m = leadingNumber.match(itemText(i));
        if (m.hasMatch() && m.captured(1).toDouble() == value) {
            setCurrentIndex(i);
            return i;
        }
    }
    setCurrentIndex(-1);
    return -1;
}

void CDAOCombo::SelectStringOrSetText(const QString& text)
{
    const int index = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        setCurrentIndex(index);
    else
        setEditText(text);
}

QString CDAOCombo::GetSelectedText() const
{
    return currentIndex() < 0 ? QString() : itemText(currentIndex());
}
