#include "sections/recovery/PlateSectionLength.h"

#include "platform/NumberUtil.h"
#include "sections/recovery/CRecupStaticoSect.h"
#include "sections/recovery/RecoveryDamperCodes.h"

#include <algorithm>

namespace {

namespace Codes = RecoveryDamperCodes;

constexpr double kDiagonal = 1.41;            // the pack's diagonal over its side, as the casing takes it
constexpr double kAcrossAllowance = 110.0;    // mm per half of a pack across both parts
constexpr double kUprightAllowance = 200.0;   // mm
constexpr int kTopPosition = 584;             // accessory 220: the damper on the top wall
constexpr int kFrontalKind = 589;             // accessory 221: the damper kind a frontal opening lengthens
constexpr double kLowOutdoorDamper = 1110.0;  // mm
constexpr double kShortFrontalAllowance = 275.0;
constexpr double kLongFrontalAllowance = 500.0;
constexpr double kRebuiltLength1 = 2375.0;    // mm: lengths the casing builds as kRebuiltAs
constexpr double kRebuiltLength2 = 2380.0;
constexpr double kRebuiltAs = 2135.0;
constexpr double kSplitAbove = 2275.0;        // mm: a longer casing is split and takes more profiles

double R(double x) { return RoundTo(0, x); }

double Half(double side, const PlateSectionLength::Damper& d)
{
    const double half = R(side * kDiagonal * 0.5 / 10.0) * 10.0 + kAcrossAllowance;
    return d.fitted && d.position == kTopPosition ? std::max(half, d.height) : half;
}

bool Frontal(const PlateSectionLength::Damper& d)
{
    return d.position == Codes::kFrontPosition && d.fitting == kFrontalKind;
}

} // namespace

bool PlateSectionLength::BesideThePack(int recirculation)
{
    return recirculation == Codes::kRecirculationAtStart || recirculation == Codes::kRecirculationAtEnd;
}

double PlateSectionLength::PackLength(double side, int layout)
{
    if (layout == CRecupStaticoSect::kLayoutUpright)
        return R(side * kDiagonal / 10.0) * 10.0 + kUprightAllowance;
    return 2.0 * (R(side * kDiagonal * 0.5 / 10.0) * 10.0 + kAcrossAllowance);
}

double PlateSectionLength::Of(const Inputs& in)
{
    const bool beside = BesideThePack(in.recirculation);
    double length = in.previous;
    if (in.layout == CRecupStaticoSect::kLayoutAcross) {
        length = Half(in.side, in.outdoor) + Half(in.side, in.exhaust);
        if (beside)
            length += in.corner + 2.0 * in.damperFrame + in.recirculationHeight;
    } else if (in.layout == CRecupStaticoSect::kLayoutUpright) {
        length = PackLength(in.side, in.layout);
        if (in.recirculation != Codes::kNoRecirculation)
            length += in.recirculationHeight;
        if (Frontal(in.outdoor) || Frontal(in.exhaust))
            length += in.outdoor.height < kLowOutdoorDamper && in.exhaust.height != 0.0 ? kShortFrontalAllowance
                                                                                          : kLongFrontalAllowance;
    }
    length = std::max(length, 0.0);
    if ((length == kRebuiltLength1 || length == kRebuiltLength2) && !beside)
        return kRebuiltAs;
    if (length > kSplitAbove)
        length += 2.0 * (in.profileWidth + in.clearance) + 2.0 * in.profileWidth;
    return length;
}
