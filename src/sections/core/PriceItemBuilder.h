#pragma once
// Prices a list of price items from the price list, item i from code i: price, weight and
// values, article code, and the bill-of-materials row of articles that have one. UI thread only.
#include "sections/core/priceInfo.h"

#include <QStringList>
#include <vector>

class CBaseSect;

class PriceItemBuilder
{
public:
    // Codes and items are paired while both last; a code missing from the price list gives its
    // item the invalid price (noted on the section).
    static void Price(CBaseSect& section, const QStringList& codes, std::vector<priceInfo>& items);
};
