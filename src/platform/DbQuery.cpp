#include "platform/DbQuery.h"

#include <QSet>
#include <QSqlError>

bool DbQuery::Open(const QSqlDatabase& db, const QString& sql, const QVariantList& values, QString& error)
{
    Close();
    m_query = QSqlQuery(db);
    m_query.setForwardOnly(true);
    bool ran = false;
    if (values.isEmpty()) {
        ran = m_query.exec(sql);
    } else if (m_query.prepare(sql)) {
        for (const QVariant& v : values)
            m_query.addBindValue(v);
        ran = m_query.exec();
    }
    return Started(ran, error);
}

bool DbQuery::OpenPrepared(const QSqlQuery& prepared, const QVariantList& values, QString& error)
{
    Close();
    m_query = prepared;
    for (qsizetype i = 0; i < values.size(); ++i)
        m_query.bindValue(static_cast<int>(i), values[i]);
    return Started(m_query.exec(), error);
}

bool DbQuery::Started(bool ran, QString& error)
{
    if (!ran) {
        error = m_query.lastError().text();
        Close();
        return false;
    }
    m_open = true;
    ResolveColumns();
    m_onRow = m_query.isSelect() && m_query.next();
    return true;
}

void DbQuery::Close()
{
    m_query.finish();
    m_query = QSqlQuery();
    m_record = QSqlRecord();
    m_columns.clear();
    m_columnCount = 0;
    m_open = false;
    m_onRow = false;
}

void DbQuery::ResolveColumns()
{
    m_record = m_query.record();
    m_columnCount = m_record.count();
    m_columns.reserve(m_columnCount);
    // A name goes in only where the record's own (case-blind) look-up finds that very column:
    // the first column of its name, and no dotted name, which the record reads as table.column.
    QSet<QString> folded;
    for (int i = 0; i < m_columnCount; ++i) {
        const QString name = m_record.fieldName(i);
        const QString fold = name.toCaseFolded();
        if (!folded.contains(fold) && !name.contains(QLatin1Char('.')))
            m_columns.insert(name, i + 1);
        folded.insert(fold);
    }
}

bool DbQuery::MoveNext()
{
    m_onRow = m_onRow && m_query.next();
    return m_onRow;
}

int DbQuery::ColumnIndex(const QString& name) const
{
    if (!m_open)
        return 0;
    const auto it = m_columns.constFind(name);
    // Other spellings (another case, a table prefix) as the record matches them.
    return it != m_columns.cend() ? it.value() : m_record.indexOf(name) + 1;
}

QVariant DbQuery::Value(int column) const
{
    if (!m_onRow || column < 1 || column > m_columnCount)
        return {};
    return m_query.value(column - 1);
}

QVariant DbQuery::Value(const QString& name) const { return Value(ColumnIndex(name)); }

Currency DbQuery::ToCurrency(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return Currency();
    if (value.typeId() == QMetaType::QString) {
        // Money kept as decimal text; four decimals survive the round to ten-thousandths.
        const QString text = value.toString().trimmed();
        bool ok = false;
        const double d = text.toDouble(&ok);
        return ok ? Currency::FromDouble(d) : Currency();
    }
    return Currency::FromDouble(value.toDouble());
}
