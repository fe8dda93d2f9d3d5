/*
 * Matches a machine number and its truncated supply flow against fixed ranges; any other pairing
 * gives kNone.
 */
#include "sections/core/UnitSizeClass.h"

#include <cmath>

namespace {

constexpr int kSmallMachine = 5;
constexpr int kMediumMachine = 8;
constexpr int kLargeMachine = 9;
constexpr double kSmallLowest = 2500.0, kSmallHighest = 3500.0;   // m³/h
constexpr double kLargeLowest = 4700.0, kLargeHighest = 5300.0;

bool Within(double q, double lowest, double highest) { return q >= lowest && q <= highest; }

} // namespace

int UnitSizeClass::Of(int machineId, double supplyFlow)
{
    // Dropping the fraction first keeps 3500.9 inside the upper bound of 3500, while 2499.9
    // becomes 2499 and falls outside.
    const double q = std::trunc(supplyFlow);
    if (machineId == kSmallMachine && Within(q, kSmallLowest, kSmallHighest))
        return kSmall;
    if (machineId == kMediumMachine && Within(q, kLargeLowest, kLargeHighest))
        return kMedium;
    if (machineId == kLargeMachine && Within(q, kLargeLowest, kLargeHighest))
        return kLarge;
    return kNone;
}
