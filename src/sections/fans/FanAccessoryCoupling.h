#pragma once
// The accessories a fan section's accessory choice sets in its grid: an outlet through the floor
// (52 = 150) only where the section ends its level, and no vertical outlet (149, 150, 619) on a
// return fan of the lower level that does not start it (both fall back to the end outlet 148); the
// door option 157 of a section inside its level, whose outlet is not on top or that does not start
// the level, takes its second door (56 = 158); the terminal box options (759: 285 = 777; 776:
// 277 = 758); an inverter kind the catalogue has no inverter large enough for shows "no inverter"
// (214 = 572) as the section fell back to it. The motor kind (270) follows the maker: the first
// maker's high-efficiency kind is its plug fans' (726 becomes 728), the others take the plain
// high-efficiency kind (728 becomes 726), the third maker's fans the plain kind (727). The
// option 279 follows the maker too: the first maker's 773 unless its 761 is chosen, the second
// maker's 762 in place of 773. Stateless; reads the section.
#include <utility>
#include <vector>

class CVentMandata;

namespace FanAccessoryCoupling {

constexpr int kMotorKindAccessory = 270;
constexpr int kHighEfficiencyMotor = 726;
constexpr int kPlainMotor = 727;
constexpr int kHighEfficiencyPlugMotor = 728;
constexpr int kMakerOptionAccessory = 279;
constexpr int kFirstMakerOption = 773;
constexpr int kFirstMakerOtherOption = 761;
constexpr int kSecondMakerOption = 762;

std::vector<std::pair<int, int>> Of(const CVentMandata& fan, int accessory, int value);

} // namespace FanAccessoryCoupling
