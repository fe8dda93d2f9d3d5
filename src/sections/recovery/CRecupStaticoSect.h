#pragma once
// Plate (static) heat-recovery section.
// Owned by its unit; UI thread only.
#include "sections/recovery/CRecuperatoreSect.h"

class CRecupStaticoSect : public CRecuperatoreSect
{
public:
    explicit CRecupStaticoSect(ISectionUnit* unit);
};
