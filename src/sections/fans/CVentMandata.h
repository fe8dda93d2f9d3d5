#pragma once
// Fan section.
// Owned by its unit; UI thread only.
#include "sections/core/CBaseSectGrid.h"

class CVentMandata : public CBaseSectGrid
{
public:
    explicit CVentMandata(COffer* offer);
};
