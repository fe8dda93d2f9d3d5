#include "sections/core/SectionMirrorRule.h"

#include "sections/core/CBaseSect.h"
#include "sections/core/IUnitGeometry.h"
#include "sections/core/PartValueCodes.h"
#include "sections/core/SectionKind.h"

namespace {

bool IsFan(const CBaseSect* s) { return s && s->GetKind() == kFan; }

// The stretches a mirrored unit turns: the lower deck in front of the split, the upper deck
// behind it.
bool InTurnedStretch(const CBaseSect& section, int index, int split)
{
    return (index < split && !section.IsOnTop()) || (index > split && section.IsOnTop());
}

// The first upper-deck fan from the split on; null without one.
const CBaseSect* FirstUpperFan(const IUnitGeometry& unit, int split)
{
    for (int i = split; i < unit.GetSectionCount(); ++i) {
        const CBaseSect* s = unit.GetSectionAt(i);
        if (IsFan(s) && s->IsOnTop())
            return s;
    }
    return nullptr;
}

bool HasUpperDeck(const IUnitGeometry& unit)
{
    for (int i = 0; i < unit.GetSectionCount(); ++i) {
        if (unit.GetSectionAt(i)->IsOnTop())
            return true;
    }
    return false;
}

// A turned fan on the lower deck, from the first section to the split.
bool HasTurnedLowerFan(const IUnitGeometry& unit, int split)
{
    for (int i = 0; i <= split && i < unit.GetSectionCount(); ++i) {
        const CBaseSect* s = unit.GetSectionAt(i);
        if (IsFan(s) && !s->IsOnTop() && s->IsReversed())
            return true;
    }
    return false;
}

} // namespace

namespace SectionMirrorRule {

bool IsMirrored(const IUnitGeometry& unit, const CBaseSect& section)
{
    const int split = unit.GetLevelSplitIndex();
    const CBaseSect* splitSection = unit.GetSectionAt(split);
    if (IsFan(&section) || !splitSection || !HasUpperDeck(unit))
        return false;
    const int index = section.GetPosition() - 1;
    bool mirrored = false;
    if (const CBaseSect* upperFan = FirstUpperFan(unit, split)) {
        mirrored = splitSection->GetKind() == kRotaryRecovery ? section.IsOnTop() : InTurnedStretch(section, index, split);
        mirrored = mirrored && !upperFan->IsReversed();
    }
    return mirrored || (HasTurnedLowerFan(unit, split) && InTurnedStretch(section, index, split));
}

bool IsSwapped(const IUnitGeometry& unit, const CBaseSect& section)
{
    const bool returnPart = unit.GetPartValue(PartValue::kPartNumber, section.GetPosition()) != 0.0;
    return !returnPart && IsMirrored(unit, section);
}

} // namespace SectionMirrorRule
