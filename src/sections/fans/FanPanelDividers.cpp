#include "sections/fans/FanPanelDividers.h"

#include "sections/core/IPanelModule.h"

#include <algorithm>

namespace {

constexpr int kEndWall = 2;
constexpr int kRoofWall = 4;
constexpr int kMotorBesideFan = 148;       // outlet positions with the motor beside the fan
constexpr int kMotorBesideFanLow = 176;
constexpr int kLargeImpeller = 1000;       // mm: its outlet is framed above and below
constexpr double kNearOutletSide = 650.0;  // mm from the floor or roof to the cross pieces
constexpr double kFarOutletSide = 155.0;

OmegaProfileRecord Profile(double x, double y, double length, bool horizontal, bool flush)
{
    OmegaProfileRecord r;
    r.POSXOMEGA = x;
    r.POSYOMEGA = y;
    r.LUNGHEZZA = length;
    r.ORIZZONTALE = horizontal;
    r.SOLODIVISIONE = flush;
    return r;
}

} // namespace

bool FanPanelDividers::Exceeds(const Input& in, double a, double b)
{
    return std::max(a, b) > in.maxPanel || (in.levelEnd && std::min(a, b) > in.minPanel);
}

void FanPanelDividers::Add(IPanelModule& module, const Input& in)
{
    const double x0 = (in.partInnerWidth - in.firstPanel - 2.0 * in.corner) / 2.0;
    if (in.outlet == kMotorBesideFan || in.outlet == kMotorBesideFanLow)
        AddEndWallDividers(module, in, x0);
    else
        AddRoofDividers(module, in, x0);
}

void FanPanelDividers::AddEndWallDividers(IPanelModule& module, const Input& in, double x0)
{
    if (!Exceeds(in, in.endWallHeight, in.supplyInnerWidth))
        return;
    const double x1 = x0 + in.firstPanel + in.corner;
    module.AddOmegaProfile(kEndWall, Profile(x0, 0.0, in.partInnerHeight, false, false));
    module.AddOmegaProfile(kEndWall, Profile(x1, 0.0, in.partInnerHeight, false, false));
    if (in.diameter != kLargeImpeller)
        return;
    const bool high = in.outlet == kMotorBesideFan;
    const double below = high ? kNearOutletSide : kFarOutletSide;
    const double above = in.supplyInnerHeight - (high ? kFarOutletSide : kNearOutletSide);
    module.AddOmegaProfile(kEndWall, Profile(x0 + in.corner, below, in.firstPanel, true, true));
    module.AddOmegaProfile(kEndWall, Profile(x0 + in.corner, above, in.firstPanel, true, true));
}

void FanPanelDividers::AddRoofDividers(IPanelModule& module, const Input& in, double x0)
{
    if (!Exceeds(in, in.supplyInnerWidth, in.length))
        return;
    const double start = in.startsModule ? in.sectionStart : in.sectionStart + in.corner;
    const double length = in.startsModule ? in.length : in.length - in.corner;
    module.AddOmegaProfile(kRoofWall, Profile(start, x0, length, true, false));
    module.AddOmegaProfile(kRoofWall, Profile(start, x0 + in.firstPanel + in.corner, length, true, false));
    if (!in.startsModule)
        module.AddOmegaProfile(kRoofWall, Profile(in.sectionStart, 0.0, in.partInnerWidth, false, false));
}
