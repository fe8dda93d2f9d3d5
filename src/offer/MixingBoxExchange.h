#pragma once
// Writing what was typed on a mixing box's page into the unit's mixing conditions (the box
// takes its air from them itself, CCamereMiscela::FollowUnitAir):
// the outdoor-air stream O (the unit's summer and winter outdoor states) and the recirculated
// stream R (its summer and winter recirculated states), the first design state being summer
// and the second winter. A single box takes the whole supply air flow as outdoor air; a box
// linked to another one shares the supply flow with it; the parts of a three-damper box split
// the supply and return flows by their roles. Only boxes in the supply part exchange design
// states; without the unit's treatment data nothing is exchanged. No widgets. UI thread only.
class CCamereMiscela;
class COffer;

namespace MixingBoxExchange
{
// Lower and upper design temperature limits of a unit, °C.
constexpr double kLowerTempLimit = -40.0;
constexpr double kUpperTempLimit = 70.0;

// True when the box lies in the supply part: the unit has no junction, or the box (or the box
// it belongs to) stands at or after it.
bool InSupplyPart(const CCamereMiscela& box, const COffer& unit);
// Writes the box into the unit's mixing conditions, then checks the design temperatures and
// sets the box's mark (and its parent's) when one lies outside the limits; false then.
bool Store(CCamereMiscela* box, COffer& unit);
}
