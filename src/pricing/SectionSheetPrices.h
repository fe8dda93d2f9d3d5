#pragma once
// Hands a section the sheet-metal prices of the price list (SheetPrices) before the costing
// prices it: the price and the article code of a sheet by thickness and material, and the cost
// of an area of it (its weight, area x thickness x density, at the price per kg). A sheet the
// list does not price stays without a price, so the section's price says which one is missing.
// The section's other unit values are kept. Stateless.
class CBaseSect;

class SectionSheetPrices
{
public:
    static void Give(CBaseSect& section);
};
