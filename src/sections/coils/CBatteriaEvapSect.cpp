#include "sections/coils/CBatteriaEvapSect.h"

#include "sections/core/SectionKind.h"

CBatteriaEvapSect::CBatteriaEvapSect(ISectionUnit* unit) : CBatteriaSect(unit, kEvaporatingCoil)
{
    ApplyKind(kEvaporatingCoil);
}
