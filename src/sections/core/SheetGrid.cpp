/*
 * Keeps rows of equally many cells together with a separate set of page-break row numbers. Because
 * the breaks are stored by number, inserting or removing rows must renumber them in the same call.
 */
#include "sections/core/SheetGrid.h"

#include <algorithm>

namespace {
// The marks of rows `from` and below moved by `by` rows.
std::set<int> Shifted(const std::set<int>& marks, int from, int by)
{
    std::set<int> moved;
    for (int row : marks)
        moved.insert(row < from ? row : row + by);
    return moved;
}
} // namespace

void SheetGrid::InsertRows(int row, int count)
{
    row = std::clamp(row, 0, RowCount());
    count = std::max(0, count);
    // A break on `row` itself moves down with its row: inserting 2 rows at 3 turns mark 3 into 5.
    // Cell pointers obtained earlier may dangle after this.
    m_rows.insert(m_rows.begin() + row, static_cast<size_t>(count), Row{std::vector<Cell>(static_cast<size_t>(m_columns)), {}});
    m_pageBreaks = Shifted(m_pageBreaks, row, count);
}

void SheetGrid::RemoveRow(int row)
{
    if (row < 0 || row >= RowCount())
        return;
    m_rows.erase(m_rows.begin() + row);
    // The removed row's own mark must go before the shift, or it would pass to the row that moves
    // up. Removing row 2 from marks 2 and 5 leaves 4.
    m_pageBreaks.erase(row);
    m_pageBreaks = Shifted(m_pageBreaks, row + 1, -1);
}

SheetGrid::Cell* SheetGrid::CellAt(int row, int column)
{
    if (row < 0 || row >= RowCount() || column < 0 || column >= m_columns)
        return nullptr;
    return &m_rows[static_cast<size_t>(row)].cells[static_cast<size_t>(column)];
}

const SheetGrid::Cell* SheetGrid::CellAt(int row, int column) const
{
    // The cast is sound because the other overload changes nothing.
    return const_cast<SheetGrid*>(this)->CellAt(row, column);
}

QString SheetGrid::Text(int row, int column) const
{
    const Cell* cell = CellAt(row, column);
    return cell ? cell->text : QString();
}

bool SheetGrid::SetText(int row, int column, const QString& text)
{
    Cell* cell = CellAt(row, column);
    if (!cell)
        return false;
    cell->text = text;
    return true;
}

void SheetGrid::SetPageBreak(int row)
{
    if (row >= 0 && row < RowCount())
        m_pageBreaks.insert(row);
}

void SheetGrid::SetRowStyle(int row, const QString& style)
{
    if (row >= 0 && row < RowCount())
        m_rows[static_cast<size_t>(row)].style = style;
}

QString SheetGrid::RowStyle(int row) const
{
    return row >= 0 && row < RowCount() ? m_rows[static_cast<size_t>(row)].style : QString();
}
