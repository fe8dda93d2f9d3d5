#pragma once
// Silencer section.
// Owned by its unit; UI thread only.
#include "sections/core/CBaseSectGrid.h"

class CSilenziatore : public CBaseSectGrid
{
public:
    explicit CSilenziatore(ISectionUnit* unit);
};
