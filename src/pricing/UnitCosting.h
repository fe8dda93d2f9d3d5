#pragma once
// The costing of a unit: the price of every section (each section's own price calculation),
// the priced structure components of the casing (their quantity in the unit times their price)
// and the packing, summed into the unit's price; the unit's weight; and the unit's bill of
// materials, rebuilt from the sections' rows in unit order. A section or structure item that
// cannot be priced makes the whole price invalid with the reason, never a silent zero.
// Works on one unit for one call. UI thread only.
#include "offer/UnitPrice.h"
#include "sections/core/elemdistbase.h"

#include <vector>

class COffer;

class UnitCosting
{
public:
    explicit UnitCosting(COffer& unit) : m_unit(unit) {}

    // Prices the unit; the bill of materials goes into `bom` (emptied first).
    UnitPrice Calc(std::vector<elemdistbase>& bom);
    // Prices the unit and keeps the costing in it (COffer::SetCosting). True, and the unit
    // priced, only for a valid price; otherwise the reason is in GetUnitPrice().error.
    static bool PriceUnit(COffer& unit);

private:
    void PriceSections(UnitPrice& price, std::vector<elemdistbase>& bom);
    void PriceStructure(UnitPrice& price);
    static void Add(UnitPrice& price, std::vector<UnitPrice::Line>& lines, const UnitPrice::Line& line);

    COffer& m_unit;
};
