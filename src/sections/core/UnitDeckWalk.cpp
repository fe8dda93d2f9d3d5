/*
 * Steps a DeckCursor backwards from the given position until it meets a fan or runs out of
 * sections.
 */
#include "sections/core/UnitDeckWalk.h"

#include "sections/core/CBaseSect.h"
#include "sections/core/DeckCursor.h"
#include "sections/core/SectionKind.h"

const CBaseSect* FindPreviousFan(const IUnitGeometry& unit, int position)
{
    DeckCursor cursor(unit, position, -1);
    const CBaseSect* s = cursor.Next();
    while (s && s->GetKind() != kFan)
        s = cursor.Next();
    return s;
}
