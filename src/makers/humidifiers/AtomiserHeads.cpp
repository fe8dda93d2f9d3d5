#include "makers/humidifiers/AtomiserHeads.h"

#include <cmath>

namespace AtomiserHeads {

namespace {
constexpr double kLargeDivisor = 229.99;   // keeps exactly 230 l/h to one cabinet
constexpr double kRestTolerance = 0.01;
constexpr double kSmallDivisor = 60.01;
} // namespace

CabinetSet Cabinets(double water)
{
    CabinetSet set;
    set.n230 = static_cast<int>(std::trunc(std::trunc(water) / kLargeDivisor));
    const double rest = water - kLargeCabinet * set.n230;
    if (rest > kRestTolerance && rest <= kSmallCabinet)
        set.n60 = 1;
    else if (rest > 0.0 && rest < kLargeCabinet)
        ++set.n230;
    else if (rest > kRestTolerance)
        set.n60 = static_cast<int>(std::trunc(std::trunc(rest) / kSmallDivisor + 1.0));
    return set;
}

std::optional<int> HeadCount(double water, double headFlow)
{
    if (headFlow <= 0.0)
        return std::nullopt;
    int heads = static_cast<int>(std::trunc(water / headFlow)) + 1;
    if ((heads - 1) * headFlow >= water)
        --heads;
    return heads;
}

} // namespace AtomiserHeads
