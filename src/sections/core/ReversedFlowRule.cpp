#include "sections/core/ReversedFlowRule.h"

#include "sections/core/CBaseSect.h"
#include "sections/core/DeckCursor.h"
#include "sections/core/IUnitGeometry.h"
#include "sections/core/SectionKind.h"

namespace ReversedFlowRule {

namespace {

bool IsTurnedFan(const CBaseSect* s) { return s && s->GetKind() == kFan && s->IsReversed(); }

// A fan turned round among the sections that the deck walk reaches from `position` in `step`.
bool TurnedFanOnWalk(const IUnitGeometry& unit, int position, int step)
{
    DeckCursor cursor(unit, position, step);
    for (const CBaseSect* s = cursor.Next(); s; s = cursor.Next()) {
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
    return TurnedFanOnWalk(unit, p, -1) || TurnedFanOnWalk(unit, p, 1);
}

} // namespace ReversedFlowRule
