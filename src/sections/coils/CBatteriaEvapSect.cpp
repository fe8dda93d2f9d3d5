#include "sections/coils/CBatteriaEvapSect.h"

#include "sections/core/SectionKind.h"

CBatteriaEvapSect::CBatteriaEvapSect(COffer* offer) : CBatteriaSect(offer, kEvaporatingCoil)
{
    ApplyKind(kEvaporatingCoil);
}
