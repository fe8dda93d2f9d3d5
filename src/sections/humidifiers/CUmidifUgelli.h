#pragma once
// Spray-nozzle humidifier section.
// Owned by its unit; UI thread only.
#include "sections/humidifiers/CUmidificatore.h"

class CUmidifUgelli : public CUmidificatore
{
public:
    explicit CUmidifUgelli(ISectionUnit* unit);
};
