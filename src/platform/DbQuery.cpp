#include "platform/DbQuery.h"

#include <QSqlError>
#include <QSqlRecord>

#include <cmath>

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
    if (!ran) {
        error = m_query.lastError().text();
        Close();
        return false;
    }
    m_open = true;
    m_onRow = m_query.isSelect() && m_query.next();
    return true;
}

void DbQuery::Close()
{
    m_query.finish();
    m_query = QSqlQuery();
    m_open = false;
    m_onRow = false;
}

bool DbQuery::MoveNext()
{
    m_onRow = m_onRow && m_query.next();
    return m_onRow;
}

int DbQuery::ColumnCount() const { return m_open ? m_query.record().count() : 0; }

int DbQuery::ColumnIndex(const QString& name) const
{
    return m_open ? m_query.record().indexOf(name) + 1 : 0;
}

QVariant DbQuery::Value(int column) const
{
    if (!m_onRow || column < 1 || column > ColumnCount())
        return {};
    return m_query.value(column - 1);
}

QVariant DbQuery::Value(const QString& name) const { return Value(ColumnIndex(name)); }

Currency DbQuery::ToCurrency(const QVariant& value)
{
    Currency amount;
    if (!value.isValid() || value.isNull()) {
        amount.SetStatus(Currency::Status::Null);
        return amount;
    }
    // Money kept as decimal text or as a number; four decimals survive the round to ten-thousandths.
    bool ok = false;
    const double d = value.typeId() == QMetaType::QString ? value.toString().trimmed().toDouble(&ok)
                                                          : value.toDouble(&ok);
    if (!ok || !std::isfinite(d)) {
        amount.SetStatus(Currency::Status::Invalid);
        return amount;
    }
    return Currency::FromDouble(d);
}
