#pragma once
// Gives every fan section of a test unit that is not valid (no fan yet, or its duty point
// moved) its fan as the user's selection would: the first
// candidate of the section's maker for its duty point (the shipped demo fan data, loaded once),
// or, when that maker has none, of the next maker that has. For tests whose subject is not the
// fan itself (validity of every kind, prices, printing) and that need the unit complete.
class COffer;
class CVentMandata;

namespace ChosenFans {

// False when a fan section of the unit finds no fan at any maker.
bool Adopt(COffer& unit);
// Gives one fan section (a test's own, outside a real unit) a direct-driven fan of unknown
// installation length and no base frame: the section is valid and keeps the length it has.
void GiveDirectFan(CVentMandata& fan);

} // namespace ChosenFans
