#pragma once
// Absolute filter section.
// Owned by its unit; UI thread only.
#include "sections/misc/CFiltri.h"

class CFiltriAssoluti : public CFiltri
{
public:
    explicit CFiltriAssoluti(ISectionUnit* unit);
};
