#include "sections/core/PlenumSplitRule.h"

#include "sections/core/CBaseSect.h"
#include "sections/core/IUnitGeometry.h"

namespace {

constexpr int kFan = 21;
constexpr int kFanPlenum = 24;
constexpr int kJunction = 25;
constexpr int kFanArrangementsWithoutSplit[] = {149, 619};

int KindOf(const CBaseSect* section) { return section ? section->GetKind() : 0; }

// The fan a plenum's arrangement depends on: the second section before it on its deck, the
// third when the second is a junction or (where `pastFanPlenum`) a fan's own plenum.
const CBaseSect* FanBefore(const CBaseSect& plenum, bool pastFanPlenum)
{
    const IUnitGeometry* unit = plenum.GetUnitGeometry();
    if (!unit)
        return nullptr;
    const CBaseSect* candidate = unit->FindPrevSectionOfGroup(plenum.GetPosition(), 2);
    const int kind = KindOf(candidate);
    if (kind == kJunction || (pastFanPlenum && kind == kFanPlenum))
        candidate = unit->FindPrevSectionOfGroup(plenum.GetPosition(), 3);
    return candidate;
}

bool AllowsArrangement(const CBaseSect* fan)
{
    if (KindOf(fan) != kFan)
        return false;
    const int arrangement = fan->GetAccessoryValue(PlenumSplitRule::kFanArrangementAccessory);
    for (int refused : kFanArrangementsWithoutSplit)
        if (arrangement == refused)
            return false;
    return true;
}

} // namespace

namespace PlenumSplitRule {

int AllowedArrangement(const CBaseSect& plenum)
{
    const int chosen = plenum.GetAccessoryValue(kArrangementAccessory);
    if (chosen == kContinuesOnSecondRow && !AllowsArrangement(FanBefore(plenum, true)))
        return kOrdinary;
    if (chosen == kSecondArrangement && !AllowsArrangement(FanBefore(plenum, false)))
        return kOrdinary;
    return chosen;
}

} // namespace PlenumSplitRule
