#pragma once
// Condensing coil section.
// Owned by its unit; UI thread only.
#include "sections/coils/CBatteriaSect.h"

class CBatteriaCondSect : public CBatteriaSect
{
public:
    explicit CBatteriaCondSect(ISectionUnit* unit);
};
