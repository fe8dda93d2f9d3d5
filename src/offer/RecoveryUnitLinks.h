#pragma once
// What a heat-recovery section changes of its unit when the user works on it: the design air
// flows and states of the exchanger it applied, and the single-damper mixing boxes that carry a
// plate exchanger's dampers on the upper deck. Functions on the unit; UI thread only.
#include "sections/core/ISectionUnit.h"

class COffer;

namespace RecoveryUnitLinks {

// The unit's outdoor flows (winter, summer) become the design's outdoor flow, its recirculated
// flows the design's recirculated flow; with takeStates the winter outdoor and room states the
// design's; then the unit's design air states are computed again. Nothing while it loads.
void TakeDesign(COffer& unit, const ISectionUnit::RecoveryDesign& design);

// With the sections at 0-based `index` (p) and the three before it: when p − 1 and p − 3 are
// single-damper mixing boxes, p and p − 1 go on the upper deck, p − 2 takes accessory 227 = 604
// and the unit's length is computed again. False (nothing changed) otherwise, and when they are
// linked so already.
bool LinkDampers(COffer& unit, int index);

} // namespace RecoveryUnitLinks
