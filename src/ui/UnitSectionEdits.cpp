#include "ui/UnitSectionEdits.h"

#include "offer/COffer.h"
#include "sections/core/SectionKind.h"

namespace {

int KindAt(const COffer& unit, int index)
{
    const CBaseSect* s = unit.GetSectionAt(index);
    return s ? s->GetKind() : 0;
}

// A fan's plenum this short (mm) is only its outlet: a section beside the fan goes behind it.
constexpr double kOutletPlenumLength = 20.0;

int IndexOf(const CBaseSect* section) { return section ? section->GetPosition() - 1 : -1; }

} // namespace

int UnitSectionEdits::PlenumOfFan(const COffer& unit, int fan)
{
    if (KindAt(unit, fan) != kFan)
        return -1;
    const int next = KindAt(unit, fan + 1) == kJunction ? fan + 2 : fan + 1;
    return KindAt(unit, next) == kFanPlenum ? next : -1;
}

std::vector<UnitSectionEdits::Move> UnitSectionEdits::MoveSection(COffer& unit, int source, int target)
{
    const int count = unit.GetSectionCount();
    if (source < 0 || source >= count || target < 0 || target >= count)
        return {};
    const int sourceKind = KindAt(unit, source);
    // Moved towards the start onto a fan's plenum it would come between fan and plenum.
    if (target < source && KindAt(unit, target) == kFanPlenum && sourceKind != kJunction)
        ++target;
    const int plenum = PlenumOfFan(unit, source);
    if (plenum != -1 && target > source && target <= plenum)
        return {};   // a fan dropped on its own plenum stays where it is
    if (target == source || !unit.MoveSection(source, target))
        return {};
    std::vector<Move> moves{{source, target}};
    if (plenum == -1)
        return moves;
    // The plenum shifted by the fan's move; it goes right behind the fan again.
    const int plenumNow = plenum < target ? plenum - 1 : plenum;
    const int fanNow = target;
    const int plenumTo = plenumNow < fanNow ? fanNow : fanNow + 1;
    if (plenumNow != plenumTo && unit.MoveSection(plenumNow, plenumTo))
        moves.emplace_back(plenumNow, plenumTo);
    return moves;
}

std::vector<int> UnitSectionEdits::RemoveSection(COffer& unit, int index)
{
    const int plenum = PlenumOfFan(unit, index);
    if (!unit.RemoveSection(index))
        return {};
    std::vector<int> removed{index};
    if (plenum != -1 && unit.RemoveSection(plenum - 1))
        removed.push_back(plenum - 1);
    return removed;
}

int UnitSectionEdits::PlaceBesideSelection(COffer& unit, int added, int selected)
{
    const CBaseSect* newSection = unit.GetSectionAt(added);
    const CBaseSect* target = unit.GetSectionAt(selected);
    if (!newSection || !target || selected >= unit.GetSectionCount() - 2)
        return -1;
    const int kind = newSection->GetKind();
    if (target->IsOnTop()) {
        unit.GetSectionAt(added)->SetOnTop(true);
        unit.ScanSections();
    }
    int s = selected;
    if (target->GetKind() == kFan) {
        target = unit.GetGeometry().FindNextSectionOfGroup(s + 1, 1);
        if (!target)
            return -1;
        if (target->GetKind() == kFanPlenum && target->GetLength() <= kOutletPlenumLength)
            s = IndexOf(target);
    }
    const DeckIndices& deck = unit.GetGeometry().GetDeckIndices();
    const bool moves = (!target->IsLevelEnd() && kind != kFanPlenum && kind != kFan)
                       || (kind == kFan && added > s + 1)
                       || (IndexOf(target) < deck.S.lastUpper && target->IsOnTop());
    if (!moves)
        return -1;
    if (const CBaseSect* next = unit.GetGeometry().FindNextSectionOfGroup(s + 1, 1); next && next != newSection)
        return IndexOf(next);
    return s == deck.R.lastUpper ? unit.GetPosRipresa() : -1;
}
