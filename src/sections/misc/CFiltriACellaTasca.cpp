#include "sections/misc/CFiltriACellaTasca.h"

#include "sections/core/SectionKind.h"

CFiltriACellaTasca::CFiltriACellaTasca(ISectionUnit* unit) : CFiltri(unit, kCellBagFilter, kInspectionInFront)
{
    ApplyKind(kCellBagFilter);
}
