#include "sections/coils/CBatteriaRecuperoSect.h"

#include "sections/core/SectionKind.h"

CBatteriaRecuperoSect::CBatteriaRecuperoSect(COffer* offer) : CBatteriaSect(offer, kRecoveryCoil)
{
    ApplyKind(kRecoveryCoil);
}
