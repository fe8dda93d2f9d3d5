#pragma once
// Run-around recovery coil section.
// Owned by its unit; UI thread only.
#include "sections/coils/CBatteriaSect.h"

class CBatteriaRecuperoSect : public CBatteriaSect
{
public:
    explicit CBatteriaRecuperoSect(ISectionUnit* unit);
};
