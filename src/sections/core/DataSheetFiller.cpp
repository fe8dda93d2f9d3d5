/*
 * Fills a data sheet's grid from a section by replacing two-character markers in the cells with
 * the section's texts. Each row is filled first, then either removed or, inside an open block, its
 * value is packed upwards. Block state lasts across rows, while the row state starts afresh for
 * each one.
 */
#include "sections/core/DataSheetFiller.h"

#include "sections/core/CBaseSect.h"
#include "sections/core/SheetGrid.h"

#include <algorithm>

namespace {

struct BlockState
{
    bool open = false;
    int column = 0;
    int outputRow = 0;
};

struct RowState
{
    bool marked = false;
    bool removable = true;
    bool endBlock = false;
};

// Removes `marker` from the text; true when it was there.
bool TakeMarker(QString& text, const char* marker)
{
    const qsizetype at = text.indexOf(QLatin1String(marker));
    if (at < 0)
        return false;
    text.remove(at, 2);
    return true;
}

QString TrimTrailing(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1].isSpace())
        --end;
    return text.left(end);
}

void FillCell(const CBaseSect& section, SheetGrid::Cell& cell, int row, int column, BlockState& block, RowState& state)
{
    QString& text = cell.text;
    // The control markers are taken out first, so the positions handed to the section below refer
    // to the text without them. Of the value markers, the first match in the chain wins.
    if (TakeMarker(text, "/i")) {
        block = {true, column, row};
    }
    if (TakeMarker(text, "/e"))
        state.endBlock = true;
    const bool emptyTest = TakeMarker(text, "/n");
    if (emptyTest)
        state.marked = true;
    const auto valued = [&](const QString& value, bool marks) {
        if (marks)
            state.marked = true;
        // A blank value lets the row go only if its own cell has "/n"; a blank "/v" without it
        // keeps the row.
        if (!emptyTest || !value.trimmed().isEmpty())
            state.removable = false;
        text = value;
    };
    qsizetype at = -1;
    if ((at = text.indexOf(QLatin1String("/v"))) >= 0)
        valued(section.GetDescriptionValues(static_cast<int>(at), text), true);
    else if ((at = text.indexOf(QLatin1String("/a"))) >= 0)
        valued(section.GetTextById(static_cast<int>(at), text), true);
    else if ((at = text.indexOf(QLatin1String("/d"))) >= 0)
        valued(section.GetCodeText(static_cast<int>(at), text), false);
    else if (text.contains(QLatin1String("/t")))
        text = section.GetStoredText();
    else if ((at = text.indexOf(QLatin1String("/b"))) >= 0) {
        cell.control = QStringLiteral("BitmapControl");
        text = text.mid(at + 2);
    } else if (text.contains(QLatin1String("/G"))) {
        cell.control = QStringLiteral("Fan Graph Control");
        text.clear();
    }
}

void PackBlock(SheetGrid& grid, int row, BlockState& block)
{
    // Values A, blank, C in rows 5 to 7 end up as A in 5, C in 6 and a space in 7.
    const QString value = TrimTrailing(grid.Text(row, block.column));
    if (value.isEmpty())
        return;
    grid.SetText(block.outputRow, block.column, value);
    if (row != block.outputRow)
        grid.SetText(row, block.column, QStringLiteral(" "));
    ++block.outputRow;
}

} // namespace

void DataSheetFiller::Fill(const CBaseSect& section, SheetGrid& grid)
{
    BlockState block;
    for (int row = 0; row < grid.RowCount();) {
        RowState state;
        for (int column = 0; column < grid.ColumnCount();) {
            SheetGrid::Cell* cell = grid.CellAt(row, column);
            FillCell(section, *cell, row, column, block, state);
            // A span of 0 still advances one column, or the loop would not end.
            column += std::max(1, cell->span);
        }
        if (state.marked && state.removable) {
            // The row index stays, because the next row moves into this place; an open block's
            // output row stays valid too.
            grid.RemoveRow(row);
        } else {
            if (block.open)
                PackBlock(grid, row, block);
            ++row;
        }
        // Closed after packing, so the row with "/e" still belongs to the block.
        if (state.endBlock)
            block.open = false;
    }
}
