#pragma once
// One forward-only result of a query, positioned on its first row after Open. Columns are
// read by 1-based position (as the program's readers address them) or by name; a position or
// name outside the result reads as 0, an empty text or a valid zero amount.
// Values always reach SQL as bound parameters, one per "?" of the text, in order.
// The result's columns are looked up once when it opens: reading a value by name costs a hash
// look-up, not a copy of the row's record; a reader of a fixed list of columns asks for their
// positions once (Positions) and reads by position.
#include "platform/Currency.h"
#include "platform/DbColumns.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>
#include <memory>
#include <vector>

class SqliteStatement;

class DbQuery
{
public:
    // Runs `sql` on `db`; true when it ran, also when it returned no rows.
    // On failure `error` holds the database's message and the query is closed.
    bool Open(const QSqlDatabase& db, const QString& sql, const QVariantList& values, QString& error);
    // Runs `statement`, kept by its session on an SQLite handle and read without the Qt
    // driver, with `values` bound; the session hands it out only while no other query runs it.
    // `columns`, kept with it, is used while the result has those columns and made otherwise.
    bool OpenDirect(const std::shared_ptr<SqliteStatement>& statement, const QVariantList& values,
                    std::shared_ptr<const DbColumns>& columns, QString& error);
    void Close();

    DbQuery() = default;
    ~DbQuery() { Close(); }
    DbQuery(const DbQuery&) = delete;
    DbQuery& operator=(const DbQuery&) = delete;

    bool IsOpen() const { return m_open; }
    bool IsEOF() const { return !m_onRow; }
    bool MoveNext();

    int ColumnCount() const { return m_columns ? m_columns->Count() : 0; }
    int ColumnIndex(const QString& name) const;   // 1-based; 0 when absent
    // The 1-based positions of `names` (a list kept for the run), as DbColumns::Positions keeps
    // them with a kept statement; empty while the query is closed.
    const std::vector<int>& Positions(const QStringList& names) const;
    QVariant Value(int column) const;
    QVariant Value(const QString& name) const;
    bool IsNull(int column) const { return Value(column).isNull(); }

    int GetInt(int column) const { return Value(column).toInt(); }
    qint64 GetInt64(int column) const { return Value(column).toLongLong(); }
    double GetDouble(int column) const { return Value(column).toDouble(); }
    QString GetString(int column) const { return Value(column).toString(); }
    Currency GetCurrency(int column) const { return ToCurrency(Value(column)); }

    int GetInt(const QString& name) const { return Value(name).toInt(); }
    qint64 GetInt64(const QString& name) const { return Value(name).toLongLong(); }
    double GetDouble(const QString& name) const { return Value(name).toDouble(); }
    QString GetString(const QString& name) const { return Value(name).toString(); }
    Currency GetCurrency(const QString& name) const { return ToCurrency(Value(name)); }

    // A money column as an amount; NULL gives the status Null and text or a value that is not a
    // number the status Invalid (zero in both), so that the caller reports it and its price is
    // not taken for a real zero.
    static Currency ToCurrency(const QVariant& value);

private:
    // After a run: positions the query on its first row, or closes it with the error.
    bool Started(bool ran, QString& error);

    std::shared_ptr<QSqlQuery> m_query;
    std::shared_ptr<SqliteStatement> m_direct;
    std::shared_ptr<const DbColumns> m_columns;
    bool m_open = false;
    bool m_onRow = false;
};
