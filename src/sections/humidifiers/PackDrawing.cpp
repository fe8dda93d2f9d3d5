#include "sections/humidifiers/PackDrawing.h"

#include "sections/core/CadEntityWriter.h"
#include "sections/core/SectionBlockRecord.h"

#include <cmath>

namespace {
constexpr double kPumpRise = 14.0;         // mm the side pump's foot stands above the pack's floor gap
constexpr double kPumpAlong = 102.0;       // mm after the panel where the pump stands along the unit
constexpr double kPumpFromWall = 182.0;    // mm from the inspection side's profile to the pump's axis
} // namespace

double PackDrawing::PackStart(const Values& v) { return v.componentOffset + v.start + kPackStart + v.endAllowance; }

double PackDrawing::SeparatorStart(const Values& v) { return PackStart(v) + v.depth + kSeparatorGap; }

void PackDrawing::Draw(CadEntityWriter& out, const Values& v)
{
    const double x = PackStart(v);
    const double bottom = v.floor + kFloorGap + v.componentDepth;
    out.Rect(kSideWall, x, bottom, v.depth, bottom + v.partHeight);
    const double innerWidth = std::trunc(v.innerWidth);
    const double left = (innerWidth - v.partWidth) * 0.5 + v.profileWidth;
    out.Rect(kPlanWall, x, left, v.depth, left + v.partWidth);
    if (innerWidth - (v.partWidth + kFrameRoom) > 1.0)
        DrawFillers(out, v, left, left + v.partWidth);
    if (v.pump)
        DrawPump(out, v);
}

void PackDrawing::DrawFillers(CadEntityWriter& out, const Values& v, double near, double far)
{
    // Each piece runs from the pack's edge to the casing wall and turns along the unit there.
    const double x = PackStart(v);
    const double farWall = std::trunc(v.innerWidth) - v.clearance + v.profileWidth;
    out.Line(kPlanWall, x, near, x, v.floor);
    out.Line(kPlanWall, x, v.floor, x + kFillerLip, v.floor);
    out.Line(kPlanWall, x, far, x, farWall);
    out.Line(kPlanWall, x, farWall, x + kFillerLip, farWall);
}

void PackDrawing::DrawPump(CadEntityWriter& out, const Values& v)
{
    const double x = v.start + v.panelThickness + kPumpAlong;
    out.Block(kSideWall, kSidePumpBlock, x, v.profileWidth + kFloorGap + kPumpRise);
    SectionBlockRecord plan{kPlanPumpBlock, kPlanWall, x,
                            v.inspectionOnFirstSide ? v.profileWidth + kPumpFromWall
                                                    : v.innerWidth + v.profileWidth - kPumpFromWall};
    plan.placement.alignY = SectionBlockPlacement::kMiddle;   // centred on its axis across the unit
    out.Block(plan);
}
