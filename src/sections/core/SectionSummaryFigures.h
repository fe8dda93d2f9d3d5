#pragma once
// The figures of a section's summary rows in the cost detail, as the costing found them: its
// length, its size (the supply part's frame width by the section's height), its weight, its
// labour and its pressure drop. The rows' texts are written from them when the cost detail is
// read (SectionSummaryRows). A plain value.

struct SectionSummaryFigures
{
    double length = 0.0;          // mm
    double frameWidth = 0.0;      // mm, of the unit's supply part
    double height = 0.0;          // mm, the section's dimension by the unit's kind
    double weight = 0.0;          // kg
    double labourMinutes = 0.0;
    double pressureDrop = 0.0;    // Pa
};
