#include "sections/coils/CBatteriaElettricaSect.h"

#include "sections/core/SectionKind.h"

CBatteriaElettricaSect::CBatteriaElettricaSect(ISectionUnit* unit) : CBatteriaSect(unit, kElectricCoil)
{
    ApplyKind(kElectricCoil);
}
