#pragma once
// A section's quotation grid (a SheetGrid of many narrow columns) as a block of the printed
// offer: the sheet's columns share the page width, each text covers the empty cells to its
// right up to the next text of its row, and rows without any text are left out. Only the first
// `printedColumns` columns are taken: the page's columns; what a section keeps beyond them (list
// prices, discounts, article codes) is for the internal detail, never for the customer's copy.
// A plain conversion; any thread.
#include "platform/report/ReportGrid.h"

class SheetGrid;

class SheetGridBlock
{
public:
    static ReportGrid Build(const SheetGrid& sheet, double width, const ReportStyle& style, int printedColumns);
};
