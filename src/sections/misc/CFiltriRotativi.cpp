#include "sections/misc/CFiltriRotativi.h"

#include "sections/core/SectionKind.h"

CFiltriRotativi::CFiltriRotativi(ISectionUnit* unit) : CFiltri(unit, kRotaryFilter, kInspectionOneSide)
{
    ApplyKind(kRotaryFilter);
    SetCells(16, 17, -1, -1, 6, 6);
}
