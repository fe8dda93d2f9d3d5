/*
 * Answers questions about one section by comparing its 1-based position with the unit's 0-based
 * deck indices, which is why 1 is added to an index before a comparison. The tests run in order
 * and the first match decides. A split index of -1 means there is no split, and a helper value of
 * -1 switches its test off, since no position equals it.
 */
#include "sections/core/CDeckRules.h"

#include "sections/core/CBaseSect.h"
#include "sections/core/IUnitGeometry.h"

namespace {

constexpr int kFan = 21;
constexpr int kPlateRecovery = 22;
constexpr int kRotaryRecovery = 23;
constexpr int kJunction = 25;
constexpr int kPanelFilter = 10;

} // namespace

bool CDeckRules::IsLevelEnd() const
{
    const int p = m_section.GetPosition();
    const bool upper = m_section.IsOnTop();
    const int split = m_unit.GetLevelSplitIndex();
    const int s = m_unit.GetSplitSectionIndex();
    const bool fanSplit = m_unit.IsSplitAtFan();
    const DeckIndices& d = m_unit.GetDeckIndices();

    // Has to come first: an upper deck of the supply part with a single section is no level end,
    // though a later test could say so.
    if (upper && p == d.S.lastUpper + 1 && d.S.lastUpper == d.S.firstUpper)
        return false;
    if (!m_unit.FindNextSectionOfGroup(p, 1))
        return true;
    if (p == (split == -1 ? d.S.lastLower : d.R.lastLower) + 1)
        return true;
    if (upper) {
        const int f = split == -1 ? -1 : m_unit.IsStacked() ? 1 : d.R.lastUpper + 1;
        if (p == f)
            return true;
    }
    // With split index 4, a split at the fan ends the lower run at position 6, while another split
    // ends the run at position 5 on either deck.
    if (fanSplit && !upper && p == s + 2)
        return true;
    if (!fanSplit && s != -1 && p == s + 1)
        return true;
    if (m_section.GetKind() == kFan && !m_section.IsFanEnd()) {
        if (p == m_unit.GetLastLowerDeckSectionNo() - 1)
            return true;
        if (upper && p == m_unit.GetLastUpperDeckSectionNo() - 1)
            return true;
    }
    return false;
}

bool CDeckRules::IsLevelStart() const
{
    const int p = m_section.GetPosition();
    const int split = m_unit.GetLevelSplitIndex();
    const int s = m_unit.GetSplitSectionIndex();
    const DeckIndices& d = m_unit.GetDeckIndices();

    if (p == 1)
        return true;
    const int a = split == -1 ? 1 : m_unit.IsStacked() ? -1 : d.S.firstLower + 1;
    if (p == a)
        return true;
    const int b = split == -1 && d.S.firstUpper < 0 ? -1 : d.S.firstUpper + 1;
    if (p == b)
        return true;
    if (d.R.firstUpper >= 0 && p == d.R.firstUpper + 1)
        return true;
    if (s != -1 && p == s + 3 && p < m_unit.GetSectionCount())
        return true;
    if (m_unit.IsStacked() && split != -1 && p == split + 1)
        return true;
    const CBaseSect* v = m_unit.FindPrevSectionOfGroup(p, 1);
    return !v || v->GetKind() == kJunction;
}

bool CDeckRules::IsAtLevelSplit() const
{
    if (m_unit.GetLevelSplitIndex() == -1)
        return false;
    const int p = m_section.GetPosition();
    const DeckIndices& d = m_unit.GetDeckIndices();
    return (d.S.lastLower >= 0 && p == d.S.lastLower + 1) || (d.S.lastUpper >= 0 && p == d.S.lastUpper + 1);
}

int CDeckRules::GetLevelValue(int type, int loadedMachineId) const
{
    if (type == 1)
        return LevelValueOne(loadedMachineId);
    if (type == 2)
        return LevelValueTwo();
    return 0;
}

int CDeckRules::LevelValueOne(int loadedMachineId) const
{
    if (loadedMachineId == 2)
        return 0;
    const CBaseSect* atSplit = m_unit.GetSectionAt(m_unit.GetLevelSplitIndex());
    const bool plateUnit = m_section.GetKind() == kPlateRecovery ||
                           (m_section.IsOnTop() && atSplit && atSplit->GetKind() == kPlateRecovery);
    if (!plateUnit)
        return 0;
    // The loop gives up at the first upper section of another kind; a plate recovery in a unit
    // without upper sections therefore yields -1.
    for (int i = 0; i < m_unit.GetSectionCount(); ++i) {
        const CBaseSect* s = m_unit.GetSectionAt(i);
        if (!s || !s->IsOnTop())
            continue;
        const int kind = s->GetKind();
        if (kind != CBaseSect::kOneDamperBox && kind != kPanelFilter && kind != kPlateRecovery && kind != kJunction)
            return 0;
    }
    return -1;
}

// From the split on, the deck alone decides. Before it, a rotary recovery keeps upper as 1, and a
// different kind swaps the two, so an upper section there gives 0 and a lower one 1. A stacked
// unit with a rotary recovery gives 1 for both decks.
int CDeckRules::LevelValueTwo() const
{
    const bool upper = m_section.IsOnTop();
    const int split = m_unit.GetLevelSplitIndex();
    if (split == -1)
        return upper ? 1 : 0;
    const CBaseSect* s = m_unit.GetSectionAt(split);
    if (!s)
        return 0;
    if (m_section.GetPosition() - 1 >= split)
        return upper ? 1 : 0;
    const bool rotary = s->GetKind() == kRotaryRecovery;
    if (!upper)
        return rotary && !m_unit.IsStacked() ? 0 : 1;
    return rotary ? 1 : 0;
}
