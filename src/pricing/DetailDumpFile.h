#pragma once
// The file of a unit's cost detail: the text copy of the costing's detail grid, written into the
// "dmp" folder of the program's data folder under a name made of the offer number alone.
// UI thread only.
#include <QString>

class SheetGrid;

class DetailDumpFile
{
public:
    // "<IDOffer>" ("offerdmp" for an unsaved offer, -1) with ".json" for the layout (DetailLayoutFile), else ".txt".
    static QString FileName(int idOffer, bool layout);
    // The "dmp" folder of the program's data folder.
    static QString DefaultFolder();
    // Writes the grid from row 0 and column 1 to its last row and column, cells separated by
    // tabs and rows by line ends, replacing an existing file, into `folder` (created when
    // missing). False, with the message "File %s could not be opened!" shown, when it cannot.
    static bool Save(const SheetGrid& grid, int idOffer, const QString& folder = DefaultFolder());
};
