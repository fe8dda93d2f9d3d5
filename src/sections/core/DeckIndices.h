#pragma once
// The first and last upper-deck and lower-deck sections of the supply part and of the return
// part of a unit (0-based indices, -1 none), as the deck and module rules read them. The unit
// fills them after every insert, move or removal of a section (ScanDeckIndices).
#include <vector>

class CBaseSect;

struct DeckIndices
{
    struct Part
    {
        int firstUpper = -1;
        int lastUpper = -1;
        int firstLower = -1;
        int lastLower = -1;
    };

    Part S;   // supply part: the sections before the level split (the whole unit without one)
    Part R;   // return part: the sections from the level split on
};

// Scans `sections` (unit order) with the level split index `levelSplitIndex` (-1 for a
// single-level unit). Without a split, the return part's last upper-deck index is the supply
// part's; when the section at the split is a three-damper mixing box, the supply part's last
// and the return part's first lower-deck indices are -1.
DeckIndices ScanDeckIndices(const std::vector<const CBaseSect*>& sections, int levelSplitIndex);
