#pragma once
// Steam humidifier section.
// Owned by its unit; UI thread only.
#include "sections/humidifiers/CUmidificatore.h"

class CUmidifVapore : public CUmidificatore
{
public:
    explicit CUmidifVapore(ISectionUnit* unit);
};
