#include "sections/core/UnitDeckWalk.h"

#include "sections/core/CBaseSect.h"
#include "sections/core/IUnitGeometry.h"
#include "sections/core/SectionKind.h"

namespace {

int PartOf(int index, int levelSplitIndex) { return levelSplitIndex >= 0 && index >= levelSplitIndex ? 1 : 0; }

} // namespace

const CBaseSect* WalkDeck(const IUnitGeometry& unit, int position, int k, int step)
{
    const int start = position - 1;
    const CBaseSect* from = unit.GetSectionAt(start);
    if (!from || k < 1)
        return nullptr;
    const int split = unit.GetLevelSplitIndex();
    const int part = PartOf(start, split);
    for (int i = start + step; i >= 0 && i < unit.GetSectionCount() && PartOf(i, split) == part; i += step) {
        const CBaseSect* s = unit.GetSectionAt(i);
        if (s && s->IsOnTop() == from->IsOnTop() && --k == 0)
            return s;
    }
    return nullptr;
}

const CBaseSect* FindPreviousFan(const IUnitGeometry& unit, int position)
{
    for (int k = 1;; ++k) {
        const CBaseSect* s = unit.FindPrevSectionOfGroup(position, k);
        if (!s || s->GetKind() == kFan)
            return s;
    }
}
