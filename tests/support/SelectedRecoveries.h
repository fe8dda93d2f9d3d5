#pragma once
// Gives every plate and rotary recovery section of a test unit the automatic choice of its
// engine for the unit's design states and flows, as if the user had calculated and applied it in
// its view (both flows the unit's supply flow where the unit has none for them). For tests whose subject is not the recovery itself (prices, recalculation, storage of
// every kind); where the unit is too small for the Ecodesign minimum, asked again with the user's
// minimum of 30 % and 450 Pa. False when a section found no exchanger even so.
class COffer;

namespace SelectedRecoveries {

bool Adopt(COffer& unit);

} // namespace SelectedRecoveries
