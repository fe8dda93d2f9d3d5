#pragma once
// The rule that keeps a plenum's arrangement (accessory 232) possible where the plenum stands:
// "the unit continues on a second row here" (616) needs a fan two sections before it on its
// deck (three when a junction or a fan's own plenum stands between), and the second
// arrangement (618) a fan two sections before it (three past a junction); neither suits a fan
// of the arrangements 149 or 619 (accessory 52). A forbidden choice falls back to the
// ordinary plenum (617). Headless; reads the section's unit through IUnitGeometry.
class CBaseSect;

namespace PlenumSplitRule {

constexpr int kArrangementAccessory = 232;
constexpr int kContinuesOnSecondRow = 616;
constexpr int kOrdinary = 617;
constexpr int kSecondArrangement = 618;
constexpr int kFanArrangementAccessory = 52;

// The arrangement `plenum` (a plenum of kind 16 or 24) may keep: its own value, or kOrdinary
// when the one chosen is not possible where it stands.
int AllowedArrangement(const CBaseSect& plenum);

} // namespace PlenumSplitRule
