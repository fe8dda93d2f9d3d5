#pragma once
// The cost-detail grid of a unit's costing, as the dump file keeps it: one row per section and
// structure line (a section's followed by its summary and its sheet-metal rows), then the
// labour (hours and amount), the cost, the multiplier, the list price, the extras, the net
// price, the price in the offer's currency, the transport, the weight, the sound totals, the
// Ecodesign and Eurovent results, the fourteen cost totals ("DATI CONSUNTIVO") and the blocks
// of the Eurovent evaluations (EuroventBlock), and with the unit the sections' quotation rows
// and, on a page of its own, the casing's component list (ComponentList). A costing's price is
// headed by the unit it priced (size, customer, flow, reference, dimensions, its note
// highlighted) and the price of its fixing sheet; a technical compartment shows its place,
// size, sheet cost and hours before the structure rows, a roof its material, amount, area,
// weight and minutes after them; the casing's assembly minutes (panels and base frame among
// them), its further work and the components' assembly make up the labour's minutes; its
// casing and structure rows show their quantities, unit prices and article codes, the panels
// their codes; the labour is built up from the casing's and the sections' hours at the hourly
// rate, the cost from the sections' sheet metal (with its area), the casing's materials and
// labour, the rest of the sections' costs and their labour, and the hours weighted by the
// labour factor; the price from the list price through the extra lines and the discounts.
// Column 1 the text, column 2 the value, 3 the quantity, 4 the unit price, 5 the article code;
// amounts written from their cents with a "." decimal point, whatever the locale. Stateless.
#include "offer/UnitPrice.h"
#include "sections/core/SheetGrid.h"

class COffer;

class CostDetailGrid
{
public:
    static constexpr int kTextColumn = 1;
    static constexpr int kValueColumn = 2;
    static constexpr int kQuantityColumn = 3;    // a cost row's quantity and its unit
    static constexpr int kUnitPriceColumn = 4;   // the price of one unit
    static constexpr int kCodeColumn = 5;        // the article code

    static SheetGrid Build(const UnitPrice& price);
    // Appends each section's quotation rows (its options and bought-in parts with their costs),
    // under the section's position and name: each row's texts as its label, its amount as its
    // value. Internal figures: they belong to the cost detail, never to the customer's print.
    static void AddQuotationRows(SheetGrid& grid, const COffer& unit);
    // Appends the component list of the unit's casing and of `price`'s roof (ComponentList)
    // under its title, which begins a new page, each panel's code in the code column.
    static void AddComponentList(SheetGrid& grid, const COffer& unit, const UnitPrice& price);
    // "1234.56" of an amount; "-" for an invalid one.
    static QString AmountText(const Currency& amount);
};
