#include "pricing/CurrencyList.h"

#include "platform/CDBCmdBase.h"
#include "platform/DbQuery.h"

#include <QDebug>

namespace CurrencyList {

bool Read(CDBCmdBase& language, std::vector<Item>& items, QString& error)
{
    items.clear();
    DbQuery query;
    if (!language.OpenQuery(query, QStringLiteral("SELECT IDVALUTA, DESCR, SIMBOLO, CAMBIO, CODICE FROM VALUTE ORDER BY IDVALUTA"))) {
        error = language.LastError();
        return false;
    }
    for (; !query.IsEOF(); query.MoveNext())
        items.push_back({query.GetInt(1), query.GetString(2), query.GetString(3), query.GetDouble(4), query.GetString(5)});
    return true;
}

QString Abbreviation(CDBCmdBase& language, int index)
{
    std::vector<Item> items;
    QString error;
    if (!Read(language, items, error)) {
        qWarning().noquote() << "currency list:" << error;
        return QString();
    }
    return index >= 0 && index < static_cast<int>(items.size()) ? items[static_cast<size_t>(index)].code : QString();
}

} // namespace CurrencyList
