#pragma once
// Evaporative-pack humidifier section.
// Owned by its unit; UI thread only.
#include "sections/humidifiers/CUmidificatore.h"

class CUmidifPacco : public CUmidificatore
{
public:
    explicit CUmidifPacco(ISectionUnit* unit);
};
