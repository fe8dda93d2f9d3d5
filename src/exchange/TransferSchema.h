#pragma once
// The tables of the offers archive that an offer transfer file carries (the offer table and
// the 18 unit tables of the transfer list), read from the archive's own catalogue of columns.
// Writer and reader both go through it: the writer lists the columns in this order, the reader
// accepts only these tables and columns. Loaded once per export or import from the session.
#include "exchange/TransferTableSchema.h"

#include <QString>
#include <vector>

class CDBCmdBase;

class TransferSchema
{
public:
    static const QString kOfferTable;   // "OFFERTE"

    // Reads the columns of every carried table; false with `error` when one cannot be read.
    bool Load(CDBCmdBase& session, QString& error);

    const TransferTableSchema& Offer() const { return m_tables.front(); }
    // The unit tables in the order of the transfer list.
    const std::vector<TransferTableSchema>& Tables() const { return m_tables; }
    // The table named `name` (as the transfer list spells it, without brackets, in any case),
    // or nullptr when the file names a table that is not carried.
    const TransferTableSchema* Find(const QString& name) const;
    // Position of a unit table in the transfer list (1-based, as the list counts), 0 for OFFERTE.
    int ListPosition(const TransferTableSchema& table) const;

private:
    static bool ReadColumns(CDBCmdBase& session, TransferTableSchema& table, QString& error);

    std::vector<TransferTableSchema> m_tables;   // OFFERTE first, then the transfer list
};
