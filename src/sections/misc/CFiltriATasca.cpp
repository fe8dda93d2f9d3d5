#include "sections/misc/CFiltriATasca.h"

#include "sections/core/SectionKind.h"

CFiltriATasca::CFiltriATasca(ISectionUnit* unit) : CFiltri(unit, kBagFilter, kInspectionInFront)
{
    ApplyKind(kBagFilter);
}
