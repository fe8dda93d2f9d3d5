#include "sections/coils/CBatteriaSect.h"

CBatteriaSect::CBatteriaSect(COffer* offer, int kind) : CBaseSect(offer, kind)
{
    ApplyKind(kind);
}
