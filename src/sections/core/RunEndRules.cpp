#include "sections/core/RunEndRules.h"

#include "sections/core/CBaseSect.h"
#include "sections/core/IUnitGeometry.h"
#include "sections/core/SectionKind.h"

namespace {

bool IsSplitAtPlenum(const IUnitGeometry& unit)
{
    return unit.GetSplitSectionIndex() != -1 && !unit.IsSplitAtFan();
}

} // namespace

bool RunEndRules::OpensRun(const CBaseSect& section, bool queryOnly)
{
    const IUnitGeometry* unit = section.GetUnitGeometry();
    if (!unit || unit->GetSectionCount() == 0)
        return false;
    const int p = section.GetPosition();
    const bool upper = section.IsOnTop();
    const int levelSplit = unit->GetLevelSplitIndex();
    const int s = unit->GetSplitSectionIndex();
    const DeckIndices& d = unit->GetDeckIndices();
    bool opens = false;
    if (!IsSplitAtPlenum(*unit)) {
        const bool start = section.IsLevelStart();
        opens = (start && !unit->IsStacked()) || (start && upper && p != d.R.lastUpper + 1);
        if (levelSplit != -1 && upper && (p == d.R.firstLower + 1 || p == d.R.firstUpper + 1))
            opens = false;
    } else {
        opens = (p == unit->GetSectionCount() && !queryOnly) || p == 1 || (s == p - 3 && queryOnly);
    }
    if (upper && levelSplit != -1 && p <= levelSplit)
        opens = p == d.S.firstUpper + 1;
    else if (upper && levelSplit == -1 && p >= d.S.lastUpper)
        opens = p == d.S.firstUpper + 1;
    const CBaseSect* previous = unit->FindPrevSectionOfGroup(p, 1);
    if (previous && previous->GetKind() == kJunction)
        opens = false;
    return opens;
}

bool RunEndRules::DrawsOpening(const CBaseSect& section)
{
    const IUnitGeometry* unit = section.GetUnitGeometry();
    if (!unit)
        return false;
    const int s = unit->GetSplitSectionIndex();
    const bool beforeSplit = s == -1 || section.GetPosition() - 1 < s;
    return beforeSplit && OpensRun(section, false);
}

bool RunEndRules::ClosesRun(const CBaseSect& section)
{
    const IUnitGeometry* unit = section.GetUnitGeometry();
    if (!unit || unit->GetSectionCount() == 0)
        return false;
    const int p = section.GetPosition();
    const int count = unit->GetSectionCount();
    const bool upper = section.IsOnTop();
    const int levelSplit = unit->GetLevelSplitIndex();
    const int s = unit->GetSplitSectionIndex();
    const bool atPlenum = IsSplitAtPlenum(*unit);
    const DeckIndices& d = unit->GetDeckIndices();
    bool closes = p == count && s == -1;
    closes = closes || (p == 1 && unit->IsStacked()) || ClosesByFanRule(section);
    closes = closes || section.IsLevelEnd() || (section.IsAtLevelSplit() && upper);
    if (levelSplit != -1 && upper && (p == d.S.lastLower + 1 || p == d.S.lastUpper + 1))
        closes = false;
    if (atPlenum && p == s + 2)
        closes = false;
    if (levelSplit == -1 && !atPlenum)
        closes = closes || p == d.S.lastLower + 1 || p == d.S.lastUpper + 1;
    if (s != -1 && (p - 1 == s || (p == count && !atPlenum)))
        closes = true;
    if (atPlenum && s == p - 3)
        closes = true;
    return closes;
}

bool RunEndRules::ClosesOnTop(const CBaseSect& section)
{
    const IUnitGeometry* unit = section.GetUnitGeometry();
    if (!unit)
        return false;
    const int p = section.GetPosition();
    const int s = unit->GetSplitSectionIndex();
    return s != -1 && !IsSplitAtPlenum(*unit) && p == unit->GetSectionCount() && p - 1 != s;
}

// A fan closes its run as the last section of the return part's decks, at the end of its run
// when it blows towards the unit's end, and before a fan plenum that ends the run.
bool RunEndRules::ClosesByFanRule(const CBaseSect& section)
{
    if (section.GetKind() != kFan)
        return false;
    const IUnitGeometry& unit = *section.GetUnitGeometry();
    const int p = section.GetPosition();
    const DeckIndices& d = unit.GetDeckIndices();
    if ((section.IsOnTop() && p == d.R.lastUpper) || p == d.R.lastLower)
        return true;
    if (section.IsFanEnd())
        return section.IsLevelEnd();
    const CBaseSect* next = unit.FindNextSectionOfGroup(p, 1);
    return next && next->GetKind() == kFanPlenum && next->IsLevelEnd() && next->GetPosition() != d.S.lastUpper + 1;
}
