#include "sections/fans/FanMirrorRule.h"

#include "sections/core/CBaseSect.h"
#include "sections/core/IUnitGeometry.h"
#include "sections/core/SectionKind.h"

namespace FanMirrorRule {

bool IsMirrored(const IUnitGeometry& unit, const CBaseSect& fan)
{
    const int split = unit.GetLevelSplitIndex();
    const CBaseSect* splitSection = unit.GetSectionAt(split);
    if (!splitSection)
        return false;
    bool upperDeck = false;
    bool upperFan = false;
    for (int i = 0; i < unit.GetSectionCount(); ++i) {
        const CBaseSect* s = unit.GetSectionAt(i);
        upperDeck = upperDeck || s->IsOnTop();
        upperFan = upperFan || (i >= split && s->IsOnTop() && s->GetKind() == kFan);
    }
    if (!upperDeck || !upperFan)
        return false;
    const int index = fan.GetPosition() - 1;
    if (splitSection->GetKind() == kRotaryRecovery)
        return fan.IsOnTop();
    return (index < split && !fan.IsOnTop()) || (index > split && fan.IsOnTop());
}

} // namespace FanMirrorRule
