#include "pricing/SheetGridBlock.h"

#include "sections/core/SheetGrid.h"

#include <algorithm>

namespace {
constexpr double kRowHeight = 4.5;   // mm

bool HasText(const SheetGrid& sheet, int row, int column) { return !sheet.Text(row, column).trimmed().isEmpty(); }

bool RowHasText(const SheetGrid& sheet, int row, int columns)
{
    for (int column = 0; column < columns; ++column)
        if (HasText(sheet, row, column))
            return true;
    return false;
}

// Copies the texts of sheet row `row` into block row `target`, each spanning to the next text.
void CopyRow(const SheetGrid& sheet, int row, ReportGrid& block, int target, int style)
{
    for (int column = 0; column < block.ColumnCount(); ++column) {
        if (!HasText(sheet, row, column))
            continue;
        int end = column + 1;
        while (end < block.ColumnCount() && !HasText(sheet, row, end))
            ++end;
        block.SetText(target, column, sheet.Text(row, column).trimmed());
        block.CellAt(target, column)->style = style;
        block.SetSpan(target, column, 1, end - column);
        column = end - 1;
    }
}

// A text in the last column (a price, a quantity) is wider than that column: it takes the empty
// columns before it, up to kLastColumnRoom, and stands flush with the block's right edge, so it
// is never cut at the page's edge.
void WidenLastColumn(ReportGrid& block, int target, int rightStyle)
{
    constexpr int kLastColumnRoom = 3;
    const int last = block.ColumnCount() - 1;
    if (last < 1 || block.CellAt(target, last)->text.isEmpty())
        return;
    int start = last;
    while (start > std::max(1, last - kLastColumnRoom + 1) && block.CellAt(target, start - 1)->covered)
        --start;
    if (start == last) {
        block.CellAt(target, last)->style = rightStyle;
        return;
    }
    int before = start - 1;
    while (before > 0 && block.CellAt(target, before)->covered)
        --before;
    const QString moved = block.CellAt(target, last)->text;
    block.SetText(target, last, QString());
    block.SetSpan(target, before, 1, start - before);
    block.SetText(target, start, moved);
    block.CellAt(target, start)->style = rightStyle;
    block.SetSpan(target, start, 1, last - start + 1);
}
} // namespace

ReportGrid SheetGridBlock::Build(const SheetGrid& sheet, double width, const ReportStyle& style, int printedColumns)
{
    ReportGrid block;
    const int columns = std::min(sheet.ColumnCount(), printedColumns);
    if (columns <= 0)
        return block;
    block.SetColumnWidths(std::vector<double>(static_cast<size_t>(columns), width / columns));
    const int styleIndex = block.AddStyle(style);
    ReportStyle right = style;
    right.hAlign = ReportStyle::HAlign::Right;
    const int rightIndex = block.AddStyle(right);
    for (int row = 0; row < sheet.RowCount(); ++row) {
        if (!RowHasText(sheet, row, columns))
            continue;
        const int target = block.RowCount();
        block.InsertRows(target, 1, kRowHeight);
        CopyRow(sheet, row, block, target, styleIndex);
        WidenLastColumn(block, target, rightIndex);
    }
    return block;
}
