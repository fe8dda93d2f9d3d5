#pragma once
// One walk along the deck of a section, nearest first: each call to Next gives the following
// section after (step 1) or before (step -1) the start with the same upper-deck flag, without
// leaving the unit part (supply before the level split, return from it on). It is what the
// unit's FindNextSectionOfGroup / FindPrevSectionOfGroup answer for k = 1, 2, ..., in one pass
// rather than one walk from the start per k. Borrows the unit, which must not change meanwhile.
class CBaseSect;
class IUnitGeometry;

class DeckCursor
{
public:
    // Starts at 1-based `position`; the walk is empty when `position` names no section.
    DeckCursor(const IUnitGeometry& unit, int position, int step);

    // The next section on the deck; null once the walk has left the deck or the unit part.
    const CBaseSect* Next();

private:
    const IUnitGeometry& m_unit;
    const CBaseSect* m_from = nullptr;   // the section at the start; null for an empty walk
    int m_index = 0;                     // 0-based index of the last section looked at
    int m_step = 1;
    int m_count = 0;                     // the unit's section count
    int m_split = -1;                    // the unit's level split index
    int m_part = 0;                      // the unit part of the start: 0 supply, 1 return
};
