#include "sections/core/SheetGrid.h"

#include <algorithm>

void SheetGrid::InsertRows(int row, int count)
{
    row = std::clamp(row, 0, RowCount());
    m_rows.insert(m_rows.begin() + row, static_cast<size_t>(std::max(0, count)),
                  std::vector<Cell>(static_cast<size_t>(m_columns)));
}

void SheetGrid::RemoveRow(int row)
{
    if (row >= 0 && row < RowCount())
        m_rows.erase(m_rows.begin() + row);
}

SheetGrid::Cell* SheetGrid::CellAt(int row, int column)
{
    if (row < 0 || row >= RowCount() || column < 0 || column >= m_columns)
        return nullptr;
    return &m_rows[static_cast<size_t>(row)][static_cast<size_t>(column)];
}

const SheetGrid::Cell* SheetGrid::CellAt(int row, int column) const
{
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
