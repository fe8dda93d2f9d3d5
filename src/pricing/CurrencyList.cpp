#include "pricing/CurrencyList.h"

#include "platform/CDBCmdBase.h"
#include "platform/DbQuery.h"

namespace CurrencyList {

bool Read(CDBCmdBase& language, std::vector<Item>& items, QString& error)
{
    items.clear();
    DbQuery query;
    if (!language.OpenQuery(query, QStringLiteral("SELECT IDVALUTA, DESCR, SIMBOLO, CAMBIO FROM VALUTE ORDER BY IDVALUTA"))) {
        error = language.LastError();
        return false;
    }
    for (; !query.IsEOF(); query.MoveNext())
        items.push_back({query.GetInt(1), query.GetString(2), query.GetString(3), query.GetDouble(4)});
    return true;
}

} // namespace CurrencyList
