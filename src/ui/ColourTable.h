#pragma once
// The 40 named colours of the colour picker's pop-up (5 rows of 8) and how the arrow keys move
// the highlighted cell among them and the "More..." button. Headless.
#include <QColor>
#include <QString>

namespace ColourTable
{
constexpr int kCount = 40;
constexpr int kColumns = 8;
constexpr int kRows = 5;

struct Cell
{
    int row = -1;      // -1: no cell, -2: the "More..." button
    int column = -1;
    bool IsColour() const { return row >= 0 && column >= 0; }
    bool IsMore() const { return row == -2; }
    bool operator==(const Cell&) const = default;
};

enum class Move { Left, Right, Up, Down };

QColor Colour(int row, int column);
QString Name(int row, int column);   // the cell's tooltip
// The cell that holds `colour`, searched row by row; (-2, -2) when the table has no such colour.
Cell Find(const QColor& colour);
Cell Moved(const Cell& from, Move move);
}
