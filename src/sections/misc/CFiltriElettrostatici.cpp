#include "sections/misc/CFiltriElettrostatici.h"

#include "sections/core/SectionKind.h"

CFiltriElettrostatici::CFiltriElettrostatici(ISectionUnit* unit) : CFiltri(unit, kElectrostaticFilter, kInspectionInFront)
{
    ApplyKind(kElectrostaticFilter);
}
