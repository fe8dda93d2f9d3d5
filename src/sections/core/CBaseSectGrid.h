#pragma once
// Base of the kinds whose data sheet is a grid layout file: the layout is "<kind>.ogl".
// Owned by its unit; UI thread only.
#include "sections/core/CBaseSect.h"

class CBaseSectGrid : public CBaseSect
{
public:
    CBaseSectGrid(ISectionUnit* unit, int kind);
};
