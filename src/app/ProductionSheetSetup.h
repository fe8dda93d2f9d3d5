#pragma once
// What the running program gives a production sheet: the drawing template and block libraries
// that ship in share/cad, the catalogue's FILEDWG rows, the word "Modulo" of the interface
// language (text 31040) and the title-area values as the printed offer resolves them ("/d0" of
// a section block is its position in the unit); and where a sheet saved as DXF goes: the user's DWG folder, under a
// name made of the customer, the offer number, the unit reference and the view letter.
#include "production/ProductionSheet.h"

#include <QString>

class COffer;

namespace ProductionSheetSetup {

// The block libraries and drawing template that ship with the program (share/cad/).
QString CadFolder();
// The sources for `unit`, which must outlive them.
ProductionSheetSources Sources(const COffer& unit, bool printRendering);
// "<customer>-Off<offer number>-<reference>-B.dxf", made safe as a file name.
QString FileName(const COffer& unit);
// The DWG folder of the user's data (ends with "/"), made when missing.
QString DxfFolder();

} // namespace ProductionSheetSetup
