#pragma once
// The coupled damper rules of a mixing box's accessory grid, run after a person picked a value:
// by the kind of box, by the boxes linked to it (a two-damper box and its recirculation part, the
// parts of a three-damper box) and by the unit (size, width, vertical execution, the drawing's
// split). A rule either sets another accessory of the box, or replaces the value just picked
// with the one the combination allows; both go into the grid and the section without notifying
// it. Headless; UI thread only.
class CCamereMiscela;
class SectionAccessoryGridModel;

namespace MixingBoxDamperRules {

// What the rules read of the unit.
struct UnitFacts
{
    double innerWidth = 0.0;    // mm, of the box's part
    bool largeSize = false;     // the size number is above 18
    bool vertical = false;      // vertical execution
    bool behindSplit = false;   // the box stands behind the drawing's split, not split at a plenum
};

// Runs the rules for `value` just picked for `accessory` of `box`, whose grid is `grid`.
void Apply(CCamereMiscela& box, SectionAccessoryGridModel& grid, int accessory, int value, const UnitFacts& unit);

} // namespace MixingBoxDamperRules
