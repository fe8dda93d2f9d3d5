#include "platform/DbQuery.h"

#include "platform/SqliteStatement.h"

#include <QSqlError>

#include <cmath>

bool DbQuery::Open(const QSqlDatabase& db, const QString& sql, const QVariantList& values, QString& error)
{
    Close();
    m_query = std::make_shared<QSqlQuery>(db);
    m_query->setForwardOnly(true);
    bool ran = false;
    if (values.isEmpty()) {
        ran = m_query->exec(sql);
    } else if (m_query->prepare(sql)) {
        for (const QVariant& v : values)
            m_query->addBindValue(v);
        ran = m_query->exec();
    }
    return Started(ran, error);
}

bool DbQuery::OpenDirect(const std::shared_ptr<SqliteStatement>& statement, const QVariantList& values,
                         std::shared_ptr<const DbColumns>& columns, QString& error)
{
    Close();
    if (!statement->Run(values, error))
        return false;
    m_direct = statement;
    m_open = true;
    if (!columns)
        columns = std::make_shared<const DbColumns>(m_direct->Record());
    m_columns = columns;
    m_onRow = m_direct->OnRow();
    return true;
}

bool DbQuery::Started(bool ran, QString& error)
{
    if (!ran) {
        error = m_query->lastError().text();
        Close();
        return false;
    }
    m_open = true;
    m_columns = std::make_shared<const DbColumns>(m_query->record());
    m_onRow = m_query->isSelect() && m_query->next();
    return true;
}

void DbQuery::Close()
{
    if (m_query)
        m_query->finish();
    if (m_direct)
        m_direct->Finish();
    m_query.reset();
    m_direct.reset();
    m_columns.reset();
    m_open = false;
    m_onRow = false;
}

bool DbQuery::MoveNext()
{
    if (m_direct) {
        QString error;
        m_onRow = m_direct->Next(error);
        if (!error.isEmpty())
            qWarning("Reading the next row failed: %s", qUtf8Printable(error));
        return m_onRow;
    }
    m_onRow = m_onRow && m_query->next();
    return m_onRow;
}

int DbQuery::ColumnIndex(const QString& name) const
{
    if (!m_open)
        return 0;
    return m_columns->IndexOf(name);
}

const std::vector<int>& DbQuery::Positions(const QStringList& names) const
{
    static const std::vector<int> none;
    return m_open ? m_columns->Positions(names) : none;
}

QVariant DbQuery::Value(int column) const
{
    if (!m_onRow || column < 1 || column > ColumnCount())
        return {};
    return m_direct ? m_direct->Value(column - 1) : m_query->value(column - 1);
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
