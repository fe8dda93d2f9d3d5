#pragma once
// Rotary filter section.
// Owned by its unit; UI thread only.
#include "sections/misc/CFiltri.h"

class CFiltriRotativi : public CFiltri
{
public:
    explicit CFiltriRotativi(ISectionUnit* unit);
};
