#include "sections/coils/CBatteriaCondSect.h"

#include "sections/core/SectionKind.h"

CBatteriaCondSect::CBatteriaCondSect(ISectionUnit* unit) : CBatteriaSect(unit, kCondensingCoil)
{
    ApplyKind(kCondensingCoil);
}
