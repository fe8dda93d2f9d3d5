#include "sections/core/ReversedFlowRule.h"

#include "sections/core/CBaseSect.h"
#include "sections/core/IUnitGeometry.h"
#include "sections/core/SectionKind.h"

namespace ReversedFlowRule {

namespace {

bool IsTurnedFan(const CBaseSect* s) { return s && s->GetKind() == kFan && s->IsReversed(); }

using DeckWalk = const CBaseSect* (IUnitGeometry::*)(int position, int k) const;

// A fan turned round among the sections that `walk` reaches from `position`.
bool TurnedFanOnWalk(const IUnitGeometry& unit, int position, DeckWalk walk)
{
    for (int k = 1; k <= unit.GetSectionCount(); ++k) {
        const CBaseSect* s = (unit.*walk)(position, k);
        if (!s)
            return false;
        if (IsTurnedFan(s))
            return true;
    }
    return false;
}

} // namespace

bool IsReversedFlow(const IUnitGeometry& unit, const CBaseSect& section)
{
    if (section.GetKind() == kFan)
        return section.IsReversed();
    const int p = section.GetPosition();
    return TurnedFanOnWalk(unit, p, &IUnitGeometry::FindPrevSectionOfGroup) ||
           TurnedFanOnWalk(unit, p, &IUnitGeometry::FindNextSectionOfGroup);
}

} // namespace ReversedFlowRule
