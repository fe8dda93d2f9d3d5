#pragma once
// Cell and bag filter section.
// Owned by its unit; UI thread only.
#include "sections/misc/CFiltri.h"

class CFiltriACellaTasca : public CFiltri
{
public:
    explicit CFiltriACellaTasca(ISectionUnit* unit);
};
