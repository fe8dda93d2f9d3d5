#include "ui/UnitSectionEdits.h"

#include "offer/COffer.h"
#include "sections/core/SectionKind.h"

namespace {

int KindAt(const COffer& unit, int index)
{
    const CBaseSect* s = unit.GetSectionAt(index);
    return s ? s->GetKind() : 0;
}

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
