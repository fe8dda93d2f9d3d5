#pragma once
// While the production layout is fixed, the sections add their panel divisions against the
// edited size of the module they fall in: for that time the unit takes its Base, Altezza and
// AltezzaRip from the fixed module, and gets its own values back afterwards. The fixed module
// keeps the panelisation's units (inner width, outer height over the panels); the conversion
// goes through the module's outer size: its own start profile on each side of the inner width
// is the outer width the module was edited to, less the series profile and width allowance of
// the unit. Borrows the unit and its production data for one pass; UI thread only.
#include "production/ProductionCasing.h"

class COffer;
class UnitProductionData;

class FixedModuleDimensions
{
public:
    FixedModuleDimensions(COffer& unit, const UnitProductionData& data, const ProductionCasing& casing);
    ~FixedModuleDimensions();
    FixedModuleDimensions(const FixedModuleDimensions&) = delete;
    FixedModuleDimensions& operator=(const FixedModuleDimensions&) = delete;

    // Sets the unit's dimensions from fixed module `module` for section `position` (1-based)
    // in casing piece `piece`; nothing while the layout is not fixed or `module` is not in the
    // fixed list.
    void Apply(int piece, size_t module, int position);
    // Puts back the unit's Base, Altezza and AltezzaRip as they were when this was made.
    void Restore();

private:
    COffer& m_unit;
    const UnitProductionData& m_data;
    ProductionCasing m_casing;
    double m_dBase = 0.0;
    double m_dHeight = 0.0;
    double m_dReturnHeight = 0.0;
};
