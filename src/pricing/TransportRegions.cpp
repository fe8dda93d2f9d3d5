#include "pricing/TransportRegions.h"

#include "platform/CDBCmdBase.h"
#include "platform/DbQuery.h"

namespace TransportRegions {

bool Read(CDBCmdBase& prices, std::vector<Item>& regions, QString& error)
{
    regions.clear();
    DbQuery query;
    if (!prices.OpenQuery(query, QStringLiteral("SELECT IDTRASPORTO, DESCRIZIONE FROM PREZZI_TRANSPORTO "
                                                "ORDER BY IDTRASPORTO"))) {
        error = prices.LastError();
        return false;
    }
    for (; !query.IsEOF(); query.MoveNext())
        regions.emplace_back(query.GetInt(1), query.GetString(2));
    return true;
}

} // namespace TransportRegions
