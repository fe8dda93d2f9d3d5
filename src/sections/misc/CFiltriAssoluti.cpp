#include "sections/misc/CFiltriAssoluti.h"

#include "sections/core/SectionKind.h"

// Its cells are changed from the clean side, behind it.
CFiltriAssoluti::CFiltriAssoluti(ISectionUnit* unit) : CFiltri(unit, kAbsoluteFilter, kInspectionBehind)
{
    ApplyKind(kAbsoluteFilter);
    SetCells(4, 5, -1, -1, 5, 11);
}
