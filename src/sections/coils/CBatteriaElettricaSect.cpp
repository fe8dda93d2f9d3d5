#include "sections/coils/CBatteriaElettricaSect.h"

CBatteriaElettricaSect::CBatteriaElettricaSect(COffer* offer) : CBatteriaSect(offer, 5)
{
    ApplyKind(5);
}
