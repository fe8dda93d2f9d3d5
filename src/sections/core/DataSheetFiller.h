#pragma once
// Fills the markers of a section's data-sheet grid, row by row and cell by cell:
// "/i" and "/e" open and close a block whose column is packed upward, "/n" makes a cell an
// empty-test cell, "/v" "/a" "/d" "/t" are replaced by the section's texts, "/b" and "/G" make
// picture and fan-chart cells. A marked row whose test cells all came out empty is removed.
// UI thread only.
class CBaseSect;
class SheetGrid;

class DataSheetFiller
{
public:
    static void Fill(const CBaseSect& section, SheetGrid& grid);
};
