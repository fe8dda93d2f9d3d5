#pragma once
// One row of a section's sheet-metal list in the cost detail: the part (or a heading) and its
// figures. A plain value.
#include <QString>

struct SheetMetalRow
{
    QString label;   // the part's name and size, or a heading
    QString value;   // quantity, area, material, thickness, weight and price; empty for a heading
};
