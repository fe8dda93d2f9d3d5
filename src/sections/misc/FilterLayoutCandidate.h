#pragma once
// One candidate arrangement of filter cells in the face of a filter section: up to four cell
// sizes (main cells, a second size beside or above them, strip cells across the width above the
// main cells, corner cells) with their rows, columns and counts, and the turned second-size
// cells that fill the leftover strip. Counts are pieces, sizes mm. A plain value.
#include "sections/misc/FilterCellSize.h"

#include <optional>

struct FilterLayoutCandidate
{
    FilterCellSize main;
    std::optional<FilterCellSize> second;
    std::optional<FilterCellSize> strip;
    std::optional<FilterCellSize> corner;
    int rows1 = 0;
    int cols1 = 0;
    int count1 = 0;
    int rows2 = 0;
    int cols2 = 0;
    int count2 = 0;          // second-size cells, turned ones included
    int stripRows = 0;
    int stripCount = 0;
    int cornerCols = 0;
    int cornerCount = 0;
    int turnedAbove = 0;     // turned second-size cells above the main columns
    int turnedBeside = 0;    // turned second-size cells beside the main rows
    int leftWidth = 0;       // face width left after the cells
    int leftHeight = 0;      // face height left after the cells

    bool HasSecondSize() const { return second && (cols2 > 0 || rows2 > 0 || count2 > 0); }
};
