#pragma once
// Base of the filter sections.
// Owned by its unit; UI thread only.
#include "sections/core/CBaseSectGrid.h"

class CFiltri : public CBaseSectGrid
{
public:
    CFiltri(COffer* offer, int kind);
};
