#include "sections/misc/CFiltriCarboneAttivo.h"

#include "sections/core/SectionKind.h"

CFiltriCarboneAttivo::CFiltriCarboneAttivo(ISectionUnit* unit) : CFiltri(unit, kCarbonFilter, kInspectionInFront)
{
    ApplyKind(kCarbonFilter);
}
