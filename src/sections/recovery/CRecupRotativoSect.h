#pragma once
// Rotary-wheel heat-recovery section.
// Owned by its unit; UI thread only.
#include "sections/recovery/CRecuperatoreSect.h"

class CRecupRotativoSect : public CRecuperatoreSect
{
public:
    explicit CRecupRotativoSect(ISectionUnit* unit);
};
