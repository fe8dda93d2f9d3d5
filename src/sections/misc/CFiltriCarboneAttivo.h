#pragma once
// Activated-carbon filter section.
// Owned by its unit; UI thread only.
#include "sections/misc/CFiltri.h"

class CFiltriCarboneAttivo : public CFiltri
{
public:
    explicit CFiltriCarboneAttivo(ISectionUnit* unit);
};
