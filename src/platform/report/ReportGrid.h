#pragma once
// A grid of report cells: column widths, rows with their heights, the styles the cells refer
// to and spans. Templates are loaded into one, expanded, and appended below a report's rows.
// Rows and columns are 0-based; sizes in mm. A value type; UI thread or any single thread.
#include "platform/report/ReportCell.h"
#include "platform/report/ReportStyle.h"

#include <vector>

class ReportGrid
{
public:
    static constexpr double kDefaultRowHeight = 5.0;   // mm

    int RowCount() const { return static_cast<int>(m_rows.size()); }
    int ColumnCount() const { return static_cast<int>(m_columnWidths.size()); }

    void SetColumnWidths(std::vector<double> widths);
    double ColumnWidth(int column) const;
    double Width() const;   // all columns, mm

    // Inserts `count` empty rows of `height` before `row` (RowCount() appends).
    void InsertRows(int row, int count, double height = kDefaultRowHeight);
    void RemoveRow(int row);
    double RowHeight(int row) const;
    void SetRowHeight(int row, double height);

    // Null for a cell outside the grid.
    ReportCell* CellAt(int row, int column);
    const ReportCell* CellAt(int row, int column) const;
    // Empty text for a cell outside the grid.
    QString Text(int row, int column) const;
    bool SetText(int row, int column, const QString& text);
    // Makes (row, column) cover `rows` x `columns` cells; false when the range leaves the grid.
    bool SetSpan(int row, int column, int rows, int columns);

    // Adds `style` to the style list unless an equal one is there; returns its index.
    int AddStyle(const ReportStyle& style);
    const ReportStyle& Style(int index) const;
    const std::vector<ReportStyle>& Styles() const { return m_styles; }

    // Appends the rows of `source` below the last row; its styles are merged into this grid's
    // and the columns grow to the wider of the two grids.
    void AppendRows(const ReportGrid& source);
    void Clear();

private:
    struct Row
    {
        double height = kDefaultRowHeight;
        std::vector<ReportCell> cells;
    };

    std::vector<double> m_columnWidths;
    std::vector<Row> m_rows;
    std::vector<ReportStyle> m_styles{ReportStyle{}};
};
