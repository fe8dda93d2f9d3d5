#pragma once
// Water coil section: cooling (kind 3) or heating (kind 4); base of the other coils.
// Owned by its unit; UI thread only.
#include "sections/core/CBaseSect.h"

class CBatteriaSect : public CBaseSect
{
public:
    CBatteriaSect(ISectionUnit* unit, int kind);
};
