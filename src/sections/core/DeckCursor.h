#pragma once
// One walk along the deck of a section, nearest first: each call to Next gives the following
// section after (step 1) or before (step -1) the start with the same upper-deck flag, without
// leaving the unit part (supply before the level split, return from it on). It asks the unit's
// FindNextSectionOfGroup / FindPrevSectionOfGroup for k = 1, 2, ... in turn, so that every
// walker reads the unit's own deck order. Borrows the unit, which must not change meanwhile.
class CBaseSect;
class IUnitGeometry;

class DeckCursor
{
public:
    // Starts at 1-based `position`; the walk is empty when `position` names no section.
    DeckCursor(const IUnitGeometry& unit, int position, int step)
        : m_unit(unit), m_position(position), m_step(step)
    {
    }

    // The next section on the deck; null once the walk has left the deck or the unit part.
    const CBaseSect* Next();

private:
    const IUnitGeometry& m_unit;
    int m_position = 0;   // 1-based position of the start
    int m_step = 1;
    int m_k = 0;          // how many sections the walk has given
    bool m_done = false;  // the walk has left the deck
};
