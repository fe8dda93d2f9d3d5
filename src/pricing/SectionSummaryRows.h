#pragma once
// A section's summary rows in the unit's cost detail, under its price row: its length, its size
// (the supply part's frame width by the section's height), its weight, its labour hours and its
// pressure drop. Stateless.
#include "sections/core/SheetMetalRow.h"

#include <vector>

class CBaseSect;

class SectionSummaryRows
{
public:
    // `frameWidth`: mm, the frame width of the unit's supply part.
    static std::vector<SheetMetalRow> Of(CBaseSect& section, double frameWidth);
};
