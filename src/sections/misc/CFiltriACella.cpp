#include "sections/misc/CFiltriACella.h"

#include "sections/core/SectionKind.h"
#include "sections/misc/FilterServiceSide.h"

// G4 synthetic panel cells 48 mm, with strip and corner cells where the machine names them.
CFiltriACella::CFiltriACella(ISectionUnit* unit) : CFiltri(unit, kCellFilter)
{
    ApplyKind(kCellFilter);
    SetCells(2, 3, 10, 11, 1, 7);
}

void CFiltriACella::UpdateInspectionNeed()
{
    m_nInspectionNeed = FilterServiceSide::PanelFilterNeed(*this);
}
