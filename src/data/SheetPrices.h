#pragma once
// The price of sheet metal (per kg in the demo price list) by thickness (mm) and material code:
// 1 zinc, 2 aluminium, 3 stainless, 4 stainless 316, 5 and 6 pre-painted, 8 zinc-magnesium,
// 10 pre-plasticised. Each pair names one entry of the sheet-metal price table read at start-up
// (g_sheetMetalPrices); a pair outside the table, or an entry the price list lacks, has no price.
// Read-only; UI thread.
#include "platform/Currency.h"

#include <QString>
#include <optional>

class SheetPrices
{
public:
    static constexpr double kDefaultThickness = 1.5;   // the thickness asked as -1

    // The price of `material` `thickness` mm thick; none when the table has no such sheet.
    static std::optional<Currency> Price(double thickness, int material);
    // The price-list code of that sheet; empty when the table has none.
    static QString PriceCode(double thickness, int material);
    // The article code a bill-of-materials row of that sheet carries: a list of its own, which
    // knows fewer thicknesses than the prices do; kNoCode for a sheet it does not list.
    static QString ArticleCode(double thickness, int material);

    static constexpr const char* kNoCode = "NOCODE";
};
