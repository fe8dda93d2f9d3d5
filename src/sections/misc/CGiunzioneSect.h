#pragma once
// Junction section: where the unit's parts are joined.
// Owned by its unit; UI thread only.
#include "sections/core/CBaseSectGrid.h"

class CGiunzioneSect : public CBaseSectGrid
{
public:
    explicit CGiunzioneSect(ISectionUnit* unit);
    // A junction adds no weight of its own to the unit.
    double GetWeight() override { return 0.0; }
};
