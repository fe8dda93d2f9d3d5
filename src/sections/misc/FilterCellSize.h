#pragma once
// One catalogue filter cell as the cell arrangement places it: the space it takes in the face
// (outer sizes, with the 10 mm gap that frameless cells need between rows), its own filtering
// sizes and the sizes of its frame (0 without one). Sizes in mm. A plain value.
#include "data/FilterCellRow.h"

struct FilterCellSize
{
    FilterCellRow row;
    int frameId = 0;        // IDDIMTELAIO; kNoFrameKind for the kinds that never take a frame
    int outerHeight = 0;
    int outerWidth = 0;
    int cellHeight = 0;
    int cellWidth = 0;
    int gap = 0;            // added to the outer height of every row
    int frameHeight = 0;
    int frameWidth = 0;
    int frameDepth = 0;

    static constexpr int kNoFrameKind = -99;
    static constexpr int kFramelessGap = 10;

    // The sizes of `row`; `frameless` for the kinds whose cells never take a frame (activated
    // carbon, electrostatic), which also need no gap.
    static FilterCellSize FromRow(const FilterCellRow& row, bool frameless);
};
