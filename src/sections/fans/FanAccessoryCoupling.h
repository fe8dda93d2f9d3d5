#pragma once
// The accessories a fan section's accessory choice sets in its grid: an outlet through the floor
// (52 = 150) only where the section ends its level, and no vertical outlet (149, 150, 619) on a
// return fan of the lower level that does not start it (both fall back to the end outlet 148); the
// door option 157 of a section inside its level, whose outlet is not on top or that does not start
// the level, takes its second door (56 = 158); the terminal box options (759: 285 = 777; 776:
// 277 = 758); an inverter kind the catalogue has no inverter large enough for shows "no inverter"
// (214 = 572) as the section fell back to it. Stateless; reads the section.
#include <utility>
#include <vector>

class CVentMandata;

namespace FanAccessoryCoupling {

std::vector<std::pair<int, int>> Of(const CVentMandata& fan, int accessory, int value);

} // namespace FanAccessoryCoupling
