#pragma once
// Spreadsheet "A1" addresses: column letters (1 "A", 26 "Z", 27 "AA", 52 "AZ", 53 "BA") and
// the row number. Columns and rows count from 1; 0 or less gives an empty text.
#include <QString>

namespace SheetAddress
{
QString ColumnLetters(int column);
QString CellAddress(int column, int row);
}
