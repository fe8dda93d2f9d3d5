#pragma once
// Electrostatic filter section.
// Owned by its unit; UI thread only.
#include "sections/misc/CFiltri.h"

class CFiltriElettrostatici : public CFiltri
{
public:
    explicit CFiltriElettrostatici(ISectionUnit* unit);
};
