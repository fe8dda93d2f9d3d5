#pragma once
// The rows of a filter section in the quotation grid, after the rows already there: its
// accessory rows, the rows and columns of its bank, each row of cells (with the heading of a
// prefilter stage) and its frame with their prices, the air velocity through the filtering area
// the internal carpentry and, in an outdoor unit, the drip tray. Reads the rows and items the section's last arrangement and price
// calculation left; changes nothing. Used for one grid; UI thread only.
class CFiltri;
class SheetGrid;
struct RigaFiltro;

class FilterQuotationRows
{
public:
    FilterQuotationRows(const CFiltri& filter, SheetGrid& grid) : m_filter(filter), m_grid(grid) {}

    void Write();

private:
    int AddRow();
    void AddPrices(int row, int item, int count);
    void AddCellRow(int index, const RigaFiltro& cells, int count);
    // The drip tray of an outdoor unit, with its material, area and amount.
    void AddTrayRow();

    const CFiltri& m_filter;
    SheetGrid& m_grid;
};
