#include "platform/report/ReportGrid.h"

#include <algorithm>
#include <numeric>

namespace {
bool SameStyle(const ReportStyle& a, const ReportStyle& b)
{
    return a.family == b.family && a.points == b.points && a.bold == b.bold && a.italic == b.italic &&
           a.colour == b.colour && a.fill == b.fill && a.hAlign == b.hAlign && a.vAlign == b.vAlign &&
           a.wrap == b.wrap && a.border == b.border;
}
} // namespace

void ReportGrid::SetColumnWidths(std::vector<double> widths)
{
    m_columnWidths = std::move(widths);
    for (Row& row : m_rows)
        row.cells.resize(m_columnWidths.size());
}

double ReportGrid::ColumnWidth(int column) const
{
    return column >= 0 && column < ColumnCount() ? m_columnWidths[column] : 0.0;
}

double ReportGrid::Width() const { return std::accumulate(m_columnWidths.begin(), m_columnWidths.end(), 0.0); }

void ReportGrid::InsertRows(int row, int count, double height)
{
    row = std::clamp(row, 0, RowCount());
    Row empty{height, std::vector<ReportCell>(m_columnWidths.size())};
    m_rows.insert(m_rows.begin() + row, static_cast<size_t>(std::max(count, 0)), empty);
}

void ReportGrid::RemoveRow(int row)
{
    if (row >= 0 && row < RowCount())
        m_rows.erase(m_rows.begin() + row);
}

double ReportGrid::RowHeight(int row) const { return row >= 0 && row < RowCount() ? m_rows[row].height : 0.0; }

void ReportGrid::SetRowHeight(int row, double height)
{
    if (row >= 0 && row < RowCount())
        m_rows[row].height = height;
}

ReportCell* ReportGrid::CellAt(int row, int column)
{
    if (row < 0 || row >= RowCount() || column < 0 || column >= ColumnCount())
        return nullptr;
    return &m_rows[row].cells[column];
}

const ReportCell* ReportGrid::CellAt(int row, int column) const
{
    return const_cast<ReportGrid*>(this)->CellAt(row, column);
}

QString ReportGrid::Text(int row, int column) const
{
    const ReportCell* cell = CellAt(row, column);
    return cell ? cell->text : QString();
}

bool ReportGrid::SetText(int row, int column, const QString& text)
{
    ReportCell* cell = CellAt(row, column);
    if (!cell)
        return false;
    cell->text = text;
    return true;
}

bool ReportGrid::SetSpan(int row, int column, int rows, int columns)
{
    if (rows < 1 || columns < 1 || !CellAt(row, column) || !CellAt(row + rows - 1, column + columns - 1))
        return false;
    for (int r = row; r < row + rows; ++r)
        for (int c = column; c < column + columns; ++c)
            CellAt(r, c)->covered = r != row || c != column;
    ReportCell* anchor = CellAt(row, column);
    anchor->rowSpan = rows;
    anchor->colSpan = columns;
    return true;
}

int ReportGrid::AddStyle(const ReportStyle& style)
{
    const auto it = std::find_if(m_styles.begin(), m_styles.end(),
                                 [&style](const ReportStyle& s) { return SameStyle(s, style); });
    if (it != m_styles.end())
        return static_cast<int>(it - m_styles.begin());
    m_styles.push_back(style);
    return static_cast<int>(m_styles.size()) - 1;
}

const ReportStyle& ReportGrid::Style(int index) const
{
    return index >= 0 && index < static_cast<int>(m_styles.size()) ? m_styles[index] : m_styles.front();
}

void ReportGrid::AppendRows(const ReportGrid& source)
{
    if (source.ColumnCount() > ColumnCount()) {
        std::vector<double> widths = m_columnWidths;
        for (int c = ColumnCount(); c < source.ColumnCount(); ++c)
            widths.push_back(source.ColumnWidth(c));
        SetColumnWidths(std::move(widths));
    }
    std::vector<int> styleMap;
    for (const ReportStyle& style : source.Styles())
        styleMap.push_back(AddStyle(style));
    for (const Row& row : source.m_rows) {
        Row copy{row.height, row.cells};
        for (ReportCell& cell : copy.cells)
            cell.style = styleMap[static_cast<size_t>(std::clamp<int>(cell.style, 0, static_cast<int>(styleMap.size()) - 1))];
        copy.cells.resize(m_columnWidths.size());
        m_rows.push_back(std::move(copy));
    }
}

void ReportGrid::Clear()
{
    m_rows.clear();
    m_styles.assign(1, ReportStyle{});
}
