#pragma once
// A section's sheet-metal list in the cost detail as figures: its parts that have pieces (as
// the costing priced them), the working times of the parts by cost centre, and the headings of
// nested parts (a recovery section's dampers). The costing keeps them; the list's texts are
// written from them only when the cost detail is shown, printed or saved
// (CarpentrySheetBuilder::Rows). A plain value.
#include "platform/Currency.h"

#include <QString>
#include <variant>
#include <vector>

struct SheetMetalFigures
{
    struct Part
    {
        QString name;
        double dim1 = 0.0;           // mm
        double dim2 = 0.0;           // mm
        bool article = false;        // bought as an article, priced by its price code
        Currency price;              // the part's price: sheet and own part
        double pieces = 0.0;
        QString priceCode;
        double weight = 0.0;         // kg
        int material = 0;            // material code; 0 when the material formula fails
        double thickness = 0.0;      // mm
        double area = 0.0;           // m²
        double scrap = 0.0;          // % of scrap
        double multiplier = 1.0;     // of the part's own unit price
        Currency own;                // the part's own share: multiplier × unit price
    };
    struct Time
    {
        int costCentre = 0;
        double minutes = 0.0;
    };
    struct Heading
    {
        int textId = 0;              // a text of the printed language
    };
    using Entry = std::variant<Part, Time, Heading>;

    std::vector<Entry> entries;      // in the order of the list
};
