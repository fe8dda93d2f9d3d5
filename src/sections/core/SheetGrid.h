#pragma once
// A plain grid of text cells: the data-sheet and quotation rows of a section are written into
// it and the report engine lays it out. Rows and columns are 0-based; a cell may cover the
// cells to its right (a span). A row may begin a new page when the grid is printed and may
// name the report style its cells take. A plain value.
#include <QString>
#include <set>
#include <vector>

class SheetGrid
{
public:
    struct Cell
    {
        QString text;
        int span = 1;                 // columns covered, itself included
        QString control;              // "" plain text, else the cell control's name
    };

    explicit SheetGrid(int columns = 41) : m_columns(columns) {}

    int RowCount() const { return static_cast<int>(m_rows.size()); }
    int ColumnCount() const { return m_columns; }
    // Inserts `count` empty rows before `row` (RowCount() appends).
    void InsertRows(int row, int count = 1);
    void RemoveRow(int row);
    // Empty text for a cell outside the grid.
    QString Text(int row, int column) const;
    // False (and nothing changed) for a cell outside the grid.
    bool SetText(int row, int column, const QString& text);
    Cell* CellAt(int row, int column);
    const Cell* CellAt(int row, int column) const;

    // Row `row` begins a new page when printed (ignored outside the grid); the marks move with
    // their rows when rows are inserted or removed above them.
    void SetPageBreak(int row);
    const std::set<int>& PageBreaks() const { return m_pageBreaks; }
    // The report style of every cell of `row` ("": the one the report gives it).
    void SetRowStyle(int row, const QString& style);
    QString RowStyle(int row) const;

private:
    struct Row
    {
        std::vector<Cell> cells;
        QString style;
    };
    int m_columns;
    std::vector<Row> m_rows;
    std::set<int> m_pageBreaks;
};
