#include "sections/misc/CFiltriACella.h"

#include "sections/core/SectionKind.h"

CFiltriACella::CFiltriACella(ISectionUnit* unit) : CFiltri(unit, kCellFilter)
{
    ApplyKind(kCellFilter);
}
