#include "ui/ColourTable.h"

namespace {

struct Entry
{
    const char* name;
    int red, green, blue;
};

constexpr Entry kTable[ColourTable::kCount] = {
    {"Black", 0, 0, 0}, {"Brown", 165, 42, 0}, {"Dark Olive Green", 0, 64, 64}, {"Dark Green", 0, 85, 0},
    {"Dark Teal", 0, 0, 94}, {"Dark blue", 0, 0, 139}, {"Indigo", 75, 0, 130}, {"Dark grey", 40, 40, 40},
    {"Dark red", 139, 0, 0}, {"Orange", 255, 104, 32}, {"Dark yellow", 139, 139, 0}, {"Green", 0, 147, 0},
    {"Teal", 56, 142, 142}, {"Blue", 0, 0, 255}, {"Blue-grey", 123, 123, 192}, {"Grey - 40", 102, 102, 102},
    {"Red", 255, 0, 0}, {"Light orange", 255, 173, 91}, {"Lime", 50, 205, 50}, {"Sea green", 60, 179, 113},
    {"Aqua", 127, 255, 212}, {"Light blue", 125, 158, 192}, {"Violet", 128, 0, 128}, {"Grey - 50", 127, 127, 127},
    {"Pink", 255, 192, 203}, {"Gold", 255, 215, 0}, {"Yellow", 255, 255, 0}, {"Bright green", 0, 255, 0},
    {"Turquoise", 64, 224, 208}, {"Skyblue", 192, 255, 255}, {"Plum", 72, 0, 72}, {"Light grey", 192, 192, 192},
    {"Rose", 255, 228, 225}, {"Tan", 210, 180, 140}, {"Light yellow", 255, 255, 224}, {"Pale green ", 152, 251, 152},
    {"Pale turquoise", 175, 238, 238}, {"Pale blue", 104, 131, 139}, {"Lavender", 230, 230, 250}, {"White", 255, 255, 255},
};

const Entry& At(int row, int column) { return kTable[row * ColourTable::kColumns + column]; }

bool Valid(int row, int column)
{
    return row >= 0 && row < ColourTable::kRows && column >= 0 && column < ColourTable::kColumns;
}

}

QColor ColourTable::Colour(int row, int column)
{
    return Valid(row, column) ? QColor(At(row, column).red, At(row, column).green, At(row, column).blue) : QColor();
}

QString ColourTable::Name(int row, int column)
{
    return Valid(row, column) ? QString::fromLatin1(At(row, column).name) : QString();
}

ColourTable::Cell ColourTable::Find(const QColor& colour)
{
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            if (Colour(r, c).rgb() == colour.rgb())
                return {r, c};
        }
    }
    return {-2, -2};
}

ColourTable::Cell ColourTable::Moved(const Cell& from, Move move)
{
    switch (move) {
    case Move::Left:
        if (from.column < 0)
            return {kRows - 1, kColumns - 1};
        return {from.row, from.column == 0 ? kColumns - 1 : from.column - 1};
    case Move::Right:
        if (from.column < 0)
            return {0, 0};
        return {from.row, from.column == kColumns - 1 ? 0 : from.column + 1};
    case Move::Up:
        if (from.row < 0)
            return {kRows - 1, 0};
        return from.row == 0 ? Cell{-2, -2} : Cell{from.row - 1, from.column};
    case Move::Down:
        if (from.row < 0)
            return {0, 0};
        return from.row == kRows - 1 ? Cell{-2, -2} : Cell{from.row + 1, from.column};
    }
    return from;
}
