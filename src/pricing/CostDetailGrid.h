#pragma once
// The cost-detail grid of a unit's costing, as the dump file keeps it: one row per section and
// structure line (a section's followed by its summary and its sheet-metal rows), then the labour (hours and amount), the cost, the multiplier, the list price,
// the extras, the net price, the price in the offer's currency, the transport, the weight, the
// sound totals, the Ecodesign and Eurovent results, the fourteen cost totals ("DATI
// CONSUNTIVO") and the blocks of the Eurovent evaluations
// (EuroventBlock). Column 1 the text, column 2 the value;
// amounts written from their cents with a "." decimal point, whatever the locale. Stateless.
#include "offer/UnitPrice.h"
#include "sections/core/SheetGrid.h"

class CostDetailGrid
{
public:
    static constexpr int kTextColumn = 1;
    static constexpr int kValueColumn = 2;

    static SheetGrid Build(const UnitPrice& price);
    // "1234.56" of an amount; "-" for an invalid one.
    static QString AmountText(const Currency& amount);
};
