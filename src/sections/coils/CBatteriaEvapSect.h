#pragma once
// Direct-expansion (evaporating) coil section.
// Owned by its unit; UI thread only.
#include "sections/coils/CBatteriaSect.h"

class CBatteriaEvapSect : public CBatteriaSect
{
public:
    explicit CBatteriaEvapSect(ISectionUnit* unit);
};
