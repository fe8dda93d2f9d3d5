#include "sections/coils/CBatteriaSect.h"

CBatteriaSect::CBatteriaSect(ISectionUnit* unit, int kind) : CBaseSect(unit, kind)
{
    ApplyKind(kind);
}
