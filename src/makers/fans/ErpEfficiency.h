#pragma once
// Minimum energy efficiency of fans by Commission Regulation (EU) No 327/2011 (ecodesign of fans
// driven by motors of 125 W to 500 kW), Annex I, with the default drive and motor efficiencies and
// the part-load compensation factor of Annex II. Pure functions; efficiencies in %, powers in kW.
//
// Target efficiency (Annex I, 1.2), P = electrical input power of the fan at its optimum point:
//   forward-curved / radial housed, static:   2.74 ln P − 6.33 + N  (0.125–10 kW)
//                                             0.78 ln P − 1.88 + N  (10–500 kW)
//   backward-curved, with or without housing, static:
//                                             4.56 ln P − 10.5 + N  (0.125–10 kW)
//                                             1.10 ln P − 2.60 + N  (10–500 kW)
// Efficiency grade N (Tables 1 and 2):      2013 tier   2015 tier
//   forward-curved housed, static               37          44
//   backward-curved housed, static              58          61
//   backward-curved without housing, static     58          62
#include "makers/fans/FanModel.h"

namespace ErpEfficiency {

// Target efficiency, %, of a fan category for the tier of 2013 or 2015.
double Target(ErpCategory category, int tier, double inputPower);

// 2015 when the overall static efficiency meets the 2015 target, else 2013 when it meets that
// one, else 0. Fans outside 0.125 to 500 kW are outside the Regulation: 0.
int CompliantTier(ErpCategory category, double efficiency, double inputPower);

// Default transmission efficiency of a belt drive for a shaft power Pa (Annex II, 3(c)):
// 0.89 up to 1 kW, 0.0175 Pa + 0.8725 up to 5 kW, 0.96 above.
double DefaultDriveEfficiency(double shaftPower);

// Default motor efficiency for a motor input-side power M (Annex II, 3(b)):
// 0.000278 x³ − 0.019247 x² + 0.104395 x + 0.809761 with x = lg M from 0.75 kW,
// 0.1462 ln M + 0.8381 below.
double DefaultMotorEfficiency(double motorPower);

// Part-load compensation factor Cc for a fan with a variable speed drive (Annex II, 3(d)):
// 1.04 from 5 kW of electrical input, −0.03 ln P + 1.088 below.
double CompensationFactor(double inputPower);

// Tier the fan reaches at its optimum point (highest static efficiency at its maximum speed):
// belt-driven fans with the default drive and motor, direct-driven fans with their own motor and
// the compensation factor of their speed control.
int OptimumTier(const FanModel& fan);

} // namespace ErpEfficiency
