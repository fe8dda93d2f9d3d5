#pragma once
// Plenum: beside a fan (kind 24) or chosen by the user (kind 16).
// Owned by its unit; UI thread only.
#include "sections/core/CBaseSectGrid.h"

class CPlenum : public CBaseSectGrid
{
public:
    CPlenum(COffer* offer, int kind);
};
