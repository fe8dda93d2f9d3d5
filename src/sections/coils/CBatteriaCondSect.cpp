#include "sections/coils/CBatteriaCondSect.h"

CBatteriaCondSect::CBatteriaCondSect(COffer* offer) : CBatteriaSect(offer, 2)
{
    ApplyKind(2);
}
