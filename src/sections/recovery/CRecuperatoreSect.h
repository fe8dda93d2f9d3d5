#pragma once
// Base of the heat-recovery sections.
// Owned by its unit; UI thread only.
#include "sections/core/CBaseSect.h"

class CRecuperatoreSect : public CBaseSect
{
public:
    CRecuperatoreSect(ISectionUnit* unit, int kind);
};
