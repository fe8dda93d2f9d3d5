#include "sections/coils/CBatteriaRecuperoSect.h"

#include "sections/core/SectionKind.h"

CBatteriaRecuperoSect::CBatteriaRecuperoSect(ISectionUnit* unit) : CBatteriaSect(unit, kRecoveryCoil)
{
    ApplyKind(kRecoveryCoil);
}
