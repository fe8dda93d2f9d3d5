#pragma once
// Reads the outdoor design climate table ASHRAE2017 of the catalogue: the places (each keyed by
// its first row id), the entries of one place, and one entry's design temperatures. Every value
// reaches SQL as a bound parameter. Borrows the catalogue session; UI thread.
#include "sizing/ClimateRow.h"

#include <QPair>
#include <QString>
#include <optional>
#include <vector>

class CDBCmdBase;

class ClimateTable
{
public:
    explicit ClimateTable(CDBCmdBase& catalogue) : m_catalogue(catalogue) {}

    using Item = QPair<int, QString>;   // item key, shown text

    // The places in name order, each with the smallest id among its rows.
    bool Places(std::vector<Item>& places, QString& error);
    // The entries of one place (id, COUNTRY) in name order.
    bool EntriesOf(const QString& place, std::vector<Item>& entries, QString& error);
    // The row with this id; nullopt with an empty `error` when there is none.
    std::optional<ClimateRow> Row(int id, QString& error);

private:
    bool Items(const QString& sql, const QVariantList& values, std::vector<Item>& items, QString& error);

    CDBCmdBase& m_catalogue;
};
