#pragma once
// Reads the catalogue's unit sizes (MACCHINE) for the size list, ordered by the catalogue key
// so that the list does not depend on the rows' physical order.
#include "data/MachineSizeRow.h"

#include <QString>
#include <vector>

class CDBCmdBase;

class MachineSizeReader
{
public:
    // False and `error` when the table cannot be read; `sizes` is then left as it was.
    static bool Read(CDBCmdBase& catalogue, std::vector<MachineSizeRow>& sizes, QString& error);
};
