#include "sections/coils/CBatteriaRecuperoSect.h"

CBatteriaRecuperoSect::CBatteriaRecuperoSect(COffer* offer) : CBatteriaSect(offer, 29)
{
    ApplyKind(29);
}
