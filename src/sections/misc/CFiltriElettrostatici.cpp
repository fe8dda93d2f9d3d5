#include "sections/misc/CFiltriElettrostatici.h"

#include "sections/core/SectionKind.h"

CFiltriElettrostatici::CFiltriElettrostatici(ISectionUnit* unit) : CFiltri(unit, kElectrostaticFilter, kInspectionInFront)
{
    ApplyKind(kElectrostaticFilter);
    SetCells(19, 20, -1, 21, 13, 14);
}
