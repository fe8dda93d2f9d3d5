#pragma once
// Bag filter section.
// Owned by its unit; UI thread only.
#include "sections/misc/CFiltri.h"

class CFiltriATasca : public CFiltri
{
public:
    explicit CFiltriATasca(ISectionUnit* unit);
};
