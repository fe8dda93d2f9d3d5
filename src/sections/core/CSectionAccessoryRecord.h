#pragma once
// One row of a saved unit's accessory query: the accessory, the chosen value and the section
// row it belongs to. The query returns the rows of each section together, in section order.
#include <QString>
#include <vector>

class CDBCmdBase;

struct CSectionAccessoryRecord
{
    int IDAccessorio = 0;
    int IDValAccessorio = 0;
    int IDSezOfferta = 0;

    // The accessory rows of the unit row `idOfferRighe` (one bound value), grouped by section.
    static QString SourceSql();
    // Reads those rows; false (reported by the session) when the query fails.
    static bool ReadUnit(CDBCmdBase& db, int idOfferRighe, std::vector<CSectionAccessoryRecord>& rows);
};
