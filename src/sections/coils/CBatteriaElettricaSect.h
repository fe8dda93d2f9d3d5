#pragma once
// Electric heating coil section.
// Owned by its unit; UI thread only.
#include "sections/coils/CBatteriaSect.h"

class CBatteriaElettricaSect : public CBatteriaSect
{
public:
    explicit CBatteriaElettricaSect(ISectionUnit* unit);
};
