#pragma once
// The currencies an offer can be priced in (table VALUTE of the language archive): key, name,
// symbol, exchange rate (price-list units per unit of the currency) and the short name
// ("EUR"), in key order.
// Borrows the language session; UI thread.
#include <QString>
#include <vector>

class CDBCmdBase;

namespace CurrencyList {

struct Item
{
    int id = 0;
    QString name;
    QString symbol;
    double rate = 1.0;
    QString code;
};

// False and `error` when the table cannot be read; `items` is then left empty.
bool Read(CDBCmdBase& language, std::vector<Item>& items, QString& error);

// The short name of the currency at `index` of the list in key order; empty when there is no
// such currency, and logged when the table cannot be read.
QString Abbreviation(CDBCmdBase& language, int index);

} // namespace CurrencyList
