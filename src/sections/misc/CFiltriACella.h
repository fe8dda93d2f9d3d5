#pragma once
// Panel (cell) filter section.
// Owned by its unit; UI thread only.
#include "sections/misc/CFiltri.h"

class CFiltriACella : public CFiltri
{
public:
    explicit CFiltriACella(ISectionUnit* unit);
};
