#include "sections/core/UnitDeckWalk.h"

#include "sections/core/CBaseSect.h"
#include "sections/core/DeckCursor.h"
#include "sections/core/SectionKind.h"

const CBaseSect* WalkDeck(const IUnitGeometry& unit, int position, int k, int step)
{
    if (k < 1)
        return nullptr;
    DeckCursor cursor(unit, position, step);
    const CBaseSect* s = cursor.Next();
    while (s && --k > 0)
        s = cursor.Next();
    return s;
}

const CBaseSect* FindPreviousFan(const IUnitGeometry& unit, int position)
{
    DeckCursor cursor(unit, position, -1);
    const CBaseSect* s = cursor.Next();
    while (s && s->GetKind() != kFan)
        s = cursor.Next();
    return s;
}
