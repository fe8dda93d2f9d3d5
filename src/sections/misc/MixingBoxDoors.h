#pragma once
// The door rules of a mixing box (kinds 6, 7 and 8) and its double door: where the module
// splits at the box it opens onto a filter behind it; a box whose damper stands in a side or
// top wall opens onto a next section that takes a door; a three-damper box opens where its
// exhaust part is not in the side wall, its own damper position allowing. Stateless; UI
// thread only.
class CCamereMiscela;

namespace MixingBoxDoors {

// Location accessory of kinds 6 and 7, and its values.
constexpr int kLocationAccessory = 26;
constexpr int kTopWall = 61;
constexpr int kTopWall2 = 477;
constexpr int kSideWall = 62;
constexpr int kOtherSideWall = 473;
// Location accessory of a three-damper box and of the parts, and its values.
constexpr int kPartLocationAccessory = 41;
constexpr int kPartSideWall = 94;
constexpr int kPartOtherSideWall = 474;
constexpr int kPartTopWall2 = 482;
// Double door: accessory 243 at 659 on kinds 6 and 7, accessory 244 at 661 on a kind-8 box or
// on a part.
constexpr int kDoubleDoorAccessory = 243;
constexpr int kDoubleDoorValue = 659;
constexpr int kPartDoubleDoorAccessory = 244;
constexpr int kPartDoubleDoorValue = 661;

// Whether `box` has a door; `flag` lets a three-damper box open onto its next section.
bool HasDoor(const CCamereMiscela& box, bool flag);
bool HasDoubleDoor(const CCamereMiscela& box);
// The divider a box brings at its start (type 1) or its end (type 2): 0 none, 1 a divider, 2 a
// ring (a one-damper box in a side wall of a part wider than 1800 mm, inside its module).
int HasPanelDivision(const CCamereMiscela& box, int type);

} // namespace MixingBoxDoors
