#pragma once
// Multizone section.
// Owned by its unit; UI thread only.
#include "sections/core/CBaseSect.h"

class CMultizonaSect : public CBaseSect
{
public:
    explicit CMultizonaSect(ISectionUnit* unit);
};
