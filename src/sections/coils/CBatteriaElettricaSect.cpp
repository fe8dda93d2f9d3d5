#include "sections/coils/CBatteriaElettricaSect.h"

#include "sections/core/SectionKind.h"

CBatteriaElettricaSect::CBatteriaElettricaSect(COffer* offer) : CBatteriaSect(offer, kElectricCoil)
{
    ApplyKind(kElectricCoil);
}
