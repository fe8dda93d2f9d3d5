#pragma once
// One entry of the sheet-metal price table: the article code of the price-list row and its
// price, as a number and as money (euro per kg in the demo price list).
#include "platform/Currency.h"

#include <QString>

struct SheetMetalPrice
{
    QString code;        // empty while the price list has no row for the entry
    double price = 0.0;
    Currency currency;
};
