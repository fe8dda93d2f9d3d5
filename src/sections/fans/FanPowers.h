#pragma once
// Electrical input and efficiencies of a fan section at its duty point, by Commission Regulation
// (EU) No 327/2011: a belt-driven fan with its catalogue motor's efficiencies, or the default drive
// efficiency of its shaft power and the default motor efficiency of the motor's shaft power
// (Annex II, 3(b), 3(c)); a plug fan with its
// own motor's efficiency. With a variable speed drive (a plug fan's own electronics or an inverter
// on a belt-driven fan) the part-load compensation factor Cc (Annex II, 3(d)) raises the overall
// efficiency that is checked against the target. Stateless.
#include "makers/fans/FanModel.h"
#include "sections/fans/FanCandidate.h"
#include "sections/fans/FanMotor.h"

struct FanPowers
{
    double driveEfficiency = 1.0;    // fraction (1 for direct drive)
    double motorShaftPower = 0.0;    // kW the motor gives per fan (shaft power over the drive)
    double motorEfficiency = 0.0;    // fraction
    double inputPower = 0.0;         // kW per fan
    double totalInputPower = 0.0;    // kW of the running fans
    double erpInputPower = 0.0;      // kW per fan, the input over Cc when a speed control is fitted
    double overallEfficiency = 0.0;  // %, static air power / input power (with Cc when controlled)
    // %, static air power / input power as the fan runs, without Cc: the fan efficiency of a
    // ventilation unit (EU 1253/2014), which no speed control raises.
    double ownEfficiency = 0.0;
    int erpTier = 0;                 // 2015, 2013 or 0 (below both targets or outside the Regulation)

    // Empty result (all 0) when the fan has no shaft power or no motor efficiency. The input
    // powers carry the fan's size-class allowance (FanCandidate::inputAllowance). A belt-driven
    // fan's catalogue `motor` gives its own motor and drive efficiencies where it has them (a
    // fraction above 0 and below 1); the defaults of the Regulation stand in for the others.
    static FanPowers Compute(const FanCandidate& fan, bool speedControl, int runningFans, const FanMotor* motor = nullptr);
    static ErpCategory CategoryOf(const FanCandidate& fan);
};
