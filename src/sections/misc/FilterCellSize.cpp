#include "sections/misc/FilterCellSize.h"

#include <algorithm>

FilterCellSize FilterCellSize::FromRow(const FilterCellRow& row, bool frameless)
{
    FilterCellSize s;
    s.row = row;
    s.frameId = frameless ? kNoFrameKind : row.IDDIMTELAIO;
    s.outerHeight = s.cellHeight = row.DIMA;
    s.outerWidth = s.cellWidth = row.DIMB;
    if (s.frameId > 0 && row.frame) {
        const FilterFrameRow& f = *row.frame;
        s.outerHeight = std::max(row.DIMA, f.DIMATEL);
        s.outerWidth = std::max(row.DIMB, f.DIMBTEL);
        s.cellHeight = std::min(row.DIMA, f.DIMATEL);
        s.cellWidth = std::min(row.DIMB, f.DIMBTEL);
        s.frameHeight = s.outerHeight;
        s.frameWidth = s.outerWidth;
        s.frameDepth = f.DIMCTEL;
    } else if (s.frameId == 0) {
        s.gap = kFramelessGap;
    }
    return s;
}
