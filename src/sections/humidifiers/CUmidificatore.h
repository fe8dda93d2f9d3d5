#pragma once
// Base of the humidifier sections (kinds 17, 18, 19).
// Owned by its unit; UI thread only.
#include "sections/core/CBaseSectGrid.h"

class CUmidificatore : public CBaseSectGrid
{
public:
    CUmidificatore(ISectionUnit* unit, int kind);
};
