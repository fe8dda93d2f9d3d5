#pragma once
// A section's summary rows in the unit's cost detail, under its price row: its length, its size
// (the supply part's frame width by the section's height), its weight, its labour hours and its
// pressure drop. The costing keeps their figures; the rows' texts are written from them when the
// cost detail is read. Stateless.
#include "sections/core/SectionSummaryFigures.h"
#include "sections/core/SheetMetalRow.h"

#include <vector>

class CBaseSect;

class SectionSummaryRows
{
public:
    // The section's figures as they stand; `frameWidth`: mm, the frame width of the unit's
    // supply part.
    static SectionSummaryFigures FiguresOf(CBaseSect& section, double frameWidth);
    static std::vector<SheetMetalRow> Of(const SectionSummaryFigures& figures);
};
