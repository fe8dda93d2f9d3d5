#pragma once
// The offer rows of the two adiabatic humidifiers, after the section's priced accessories.
// Evaporative pack (kind 18): the pack's face area by its depth ("Mq pacco 100 mm "), the
// droplet separator, the drip tray with its own price and the inner carpentry. Spray nozzles
// (kind 19): the water flow and spray efficiency, the nozzles, ramps, collector and pump each
// with its unit price, the separator and the flow straightener, the tray and the carpentry.
// Prices of the last price calculation. Reads the section only; UI thread.
#include "sections/humidifiers/HumidifierQuotationRows.h"

class CUmidifPacco;
class CUmidifUgelli;

class AdiabaticQuotationRows : public HumidifierQuotationRows
{
public:
    using HumidifierQuotationRows::HumidifierQuotationRows;

    static void Pack(const CUmidifPacco& section, SheetGrid& grid, int idValuta);
    static void Nozzles(const CUmidifUgelli& section, SheetGrid& grid, int idValuta);

private:
    void WritePack(const CUmidifPacco& section);
    void WriteNozzles(const CUmidifUgelli& section);
    // The straightener's rows after `row` (item `item` of type `type`, one fold), when priced.
    void Straightener(int row, int item, int type);
};
