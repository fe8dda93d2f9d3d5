#pragma once
// Germicidal (UV) tunnel section.
// Owned by its unit; UI thread only.
#include "sections/core/CBaseSectGrid.h"

class CTunnelSect : public CBaseSectGrid
{
public:
    explicit CTunnelSect(ISectionUnit* unit);
    int GetAccessoryCount() const override { return 1; }
};
