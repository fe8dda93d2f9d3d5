#pragma once
// The current row of an open query read by a column's place in a list of names that its reader
// keeps for the run (a static list): the names are looked up once per kept statement
// (DbQuery::Positions) and each value is then read by position, without a look-up by name.
// A name the result lacks reads as an absent column reads by name: 0, an empty text, a valid
// zero amount, and null. Borrowed: it lives no longer than the query's current run, on the
// query's thread.
#include "platform/DbQuery.h"

#include <QStringList>
#include <vector>

class DbRow
{
public:
    DbRow(const DbQuery& query, const QStringList& names) : m_query(query), m_positions(query.Positions(names)) {}

    // The 1-based position in the result of the list's name at `column` (0-based); 0 when absent.
    int Position(int column) const
    {
        return column >= 0 && static_cast<size_t>(column) < m_positions.size() ? m_positions[static_cast<size_t>(column)] : 0;
    }
    QVariant Value(int column) const { return m_query.Value(Position(column)); }
    bool IsNull(int column) const { return m_query.IsNull(Position(column)); }

    int GetInt(int column) const { return m_query.GetInt(Position(column)); }
    double GetDouble(int column) const { return m_query.GetDouble(Position(column)); }
    QString GetString(int column) const { return m_query.GetString(Position(column)); }
    Currency GetCurrency(int column) const { return m_query.GetCurrency(Position(column)); }

private:
    const DbQuery& m_query;
    const std::vector<int>& m_positions;
};
