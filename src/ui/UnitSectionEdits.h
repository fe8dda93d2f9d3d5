#pragma once
// Moving and removing sections of a unit from its drawing: a fan keeps the plenum beside it
// (moved and removed with it), and a section dropped on a fan's plenum goes behind that plenum.
// Each operation answers the single moves or removals it made, in order, so that the frame can
// do the same to the section views it keeps in unit order. UI thread only.
#include <utility>
#include <vector>

class COffer;

class UnitSectionEdits
{
public:
    using Move = std::pair<int, int>;   // from, to (0-based)

    // Moves the section at `source` to `target`; empty when an index lies outside the unit or
    // nothing moves.
    static std::vector<Move> MoveSection(COffer& unit, int source, int target);
    // Removes the section at `index` (a fan with its plenum); the removed indices in the order
    // they were removed; empty for an index outside the unit.
    static std::vector<int> RemoveSection(COffer& unit, int index);

    // Where a section just appended at `added` goes when the section at `selected` is the
    // unit's selection: it joins the selection's deck (the section is put on the upper deck when
    // the selection stands there) and the answer is the index to move it to, right behind the
    // selection (behind a fan's short plenum when a fan is selected); -1 when it stays where it
    // is. Only the deck flag is changed here; the caller moves the section (and its views).
    static int PlaceBesideSelection(COffer& unit, int added, int selected);

private:
    // The index of the plenum that stands beside the fan at `fan` (behind it, or behind a
    // junction behind it); -1 none.
    static int PlenumOfFan(const COffer& unit, int fan);
};
