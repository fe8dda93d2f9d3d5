#pragma once
// One table that the offer transfer file carries, with its columns as our own archive holds
// them: the whitelist against which a file's table blocks are checked, and the column order in
// which our writer lists them. Plain data, filled by TransferSchema.
#include "exchange/TransferColumn.h"

#include <QString>
#include <vector>

struct TransferTableSchema
{
    QString table;                        // name without brackets ("OFFERTE GLOSSARIO")
    QString unitRowColumn;                // the column that selects a unit's rows (empty: OFFERTE)
    std::vector<TransferColumn> columns;  // every column, in the table's own order
    int keyColumn = -1;                   // index of the key announced by IDFIELD; -1: none
    int longTextColumn = -1;              // index of the long text carried in MEMO blocks; -1: none

    // Index of the column named `name` (compared without regard to case); -1 when absent.
    int IndexOf(const QString& name) const;
    // The columns a table block lists: all but the key, the long texts and "SSMA_TimeStamp".
    std::vector<int> ListedColumns() const;
    QString KeyName() const { return keyColumn < 0 ? QString() : columns[keyColumn].name; }
};
