#pragma once
// Mixing box with one, two or three dampers (kinds 6, 7, 8).
// Owned by its unit; UI thread only.
#include "sections/core/CBaseSectGrid.h"
#include "sections/misc/MixingBoxAir.h"

class CCamereMiscela : public CBaseSectGrid
{
public:
    CCamereMiscela(COffer* offer, int kind);

    MixingBoxAir m_air;
};
