#include "sections/recovery/WheelDrawing.h"

#include "sections/core/CadEntityWriter.h"

#include <cmath>

void WheelDrawing::Draw(CadEntityWriter& out, const Values& v)
{
    const double x = v.start + v.cornerSize + kFrontClearance;
    const double partition = v.supplyInnerHeight + 2.0 * v.frameOffset;
    const double half = std::trunc(v.diameter / 2.0);
    const double top = partition + half;
    const double bottom = top - v.diameter;
    out.Rect(kSideWall, x, bottom, v.depth, top);
    const int owner = out.GetSectionNo();
    out.SetSectionNo(-1);
    out.Line(kSideWall, x + kShaftOffset, top, x + kShaftOffset, v.sectionHeight - v.profileWidth);
    out.Line(kSideWall, x + kShaftOffset, v.profileWidth, x + kShaftOffset, bottom);
    out.SetSectionNo(owner);
    const double left = (v.innerWidth - v.diameter) * 0.5 + 2.0 * v.frameOffset;
    out.Rect(kPlanWall, x, left, v.depth, left + v.diameter);
}
