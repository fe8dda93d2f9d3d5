#pragma once
// Reads the catalogue's unit sizes (MACCHINE) for the size list, ordered by the catalogue key
// so that the list does not depend on the rows' physical order.
#include "data/MachineSizeRow.h"

#include <QString>
#include <QVariantList>
#include <optional>
#include <vector>

class CDBCmdBase;

class MachineSizeReader
{
public:
    // False and `error` when the table cannot be read; `sizes` is then left as it was.
    static bool Read(CDBCmdBase& catalogue, std::vector<MachineSizeRow>& sizes, QString& error);
    // The one size `idMacchina`, read without the others; `size` empty when the table has no
    // such row. False and `error` when the table cannot be read.
    static bool ReadOne(CDBCmdBase& catalogue, int idMacchina, std::optional<MachineSizeRow>& size, QString& error);

private:
    // The rows the query's condition `where` (its values bound) selects, in key order.
    static bool Select(CDBCmdBase& catalogue, const QString& where, const QVariantList& values,
                       std::vector<MachineSizeRow>& sizes, QString& error);
};
