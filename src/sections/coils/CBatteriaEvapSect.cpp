#include "sections/coils/CBatteriaEvapSect.h"

CBatteriaEvapSect::CBatteriaEvapSect(COffer* offer) : CBatteriaSect(offer, 1)
{
    ApplyKind(1);
}
