#include "sections/humidifiers/PackDrawing.h"

#include "sections/core/CadEntityWriter.h"

#include <cmath>

double PackDrawing::PackStart(const Values& v) { return v.componentOffset + v.start + kPackStart + v.endAllowance; }

void PackDrawing::Draw(CadEntityWriter& out, const Values& v)
{
    const double x = PackStart(v);
    const double bottom = v.floor + kFloorGap + v.componentDepth;
    out.Rect(kSideWall, x, bottom, v.depth, bottom + v.partHeight);
    const double left = (std::trunc(v.innerWidth) - v.partWidth) * 0.5 + v.profileWidth;
    out.Rect(kPlanWall, x, left, v.depth, left + v.partWidth);
}
