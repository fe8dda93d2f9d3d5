#include "sizing/ClimateTable.h"

#include "platform/CDBCmdBase.h"
#include "platform/DbQuery.h"

bool ClimateTable::Places(std::vector<Item>& places, QString& error)
{
    return Items(QStringLiteral("SELECT MIN(ID), PLACE FROM ASHRAE2017 GROUP BY PLACE ORDER BY PLACE"), {},
                 places, error);
}

bool ClimateTable::EntriesOf(const QString& place, std::vector<Item>& entries, QString& error)
{
    return Items(QStringLiteral("SELECT ID, COUNTRY FROM ASHRAE2017 WHERE PLACE = ? ORDER BY COUNTRY"), {place},
                 entries, error);
}

std::optional<ClimateRow> ClimateTable::Row(int id, QString& error)
{
    error.clear();
    DbQuery query;
    const QString sql = QStringLiteral(
        "SELECT ID, PLACE, COUNTRY, ALTITUDINE, TDRYS, TWES, TDWPS, TDRYW FROM ASHRAE2017 WHERE ID = ?");
    if (!m_catalogue.OpenQuery(query, sql, {id})) {
        error = m_catalogue.LastError();
        return std::nullopt;
    }
    if (query.IsEOF())
        return std::nullopt;
    ClimateRow row;
    row.id = query.GetInt(1);
    row.place = query.GetString(2);
    row.country = query.GetString(3);
    row.altitude = query.GetDouble(4);
    row.tDryS = query.GetDouble(5);
    row.tWeS = query.GetDouble(6);
    row.tDwpS = query.GetDouble(7);
    row.tDryW = query.GetDouble(8);
    return row;
}

bool ClimateTable::Items(const QString& sql, const QVariantList& values, std::vector<Item>& items, QString& error)
{
    DbQuery query;
    if (!m_catalogue.OpenQuery(query, sql, values)) {
        error = m_catalogue.LastError();
        return false;
    }
    items.clear();
    for (; !query.IsEOF(); query.MoveNext())
        items.emplace_back(query.GetInt(1), query.GetString(2));
    return true;
}
