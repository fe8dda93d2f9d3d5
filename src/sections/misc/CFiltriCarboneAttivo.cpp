#include "sections/misc/CFiltriCarboneAttivo.h"

#include "sections/core/SectionKind.h"

CFiltriCarboneAttivo::CFiltriCarboneAttivo(ISectionUnit* unit) : CFiltri(unit, kCarbonFilter, kInspectionInFront)
{
    ApplyKind(kCarbonFilter);
    SetCells(8, 9, -1, -1, 7, 3);
}
