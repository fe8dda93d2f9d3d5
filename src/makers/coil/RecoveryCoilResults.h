#pragma once
// The answer of a run-around pair rating (winter case or summer case).
#include "makers/coil/RecoveryCoilSideResults.h"

struct RecoveryCoilResults
{
    RecoveryCoilSideResults supply;
    RecoveryCoilSideResults exhaust;
    // 69: supply-side temperature efficiency of the same pair with dry air at the EN 308
    // reference (5 °C outdoor, 25 °C extract), balanced air flows (both at the supply flow) and
    // the loop at their capacity, the figure the Ecodesign rules ask for; fraction.
    std::optional<double> secondEfficiency;
};
