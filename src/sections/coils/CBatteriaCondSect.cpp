#include "sections/coils/CBatteriaCondSect.h"

#include "sections/core/SectionKind.h"

CBatteriaCondSect::CBatteriaCondSect(COffer* offer) : CBatteriaSect(offer, kCondensingCoil)
{
    ApplyKind(kCondensingCoil);
}
