#pragma once
// Fits a unit's heat recovery with the by-pass recirculation damper through the damper's
// accessory, as a user fits it in its view, gives the recovery the exchanger its engine then
// chooses first and recalculates the unit. For tests whose subject is the damper's pages and
// drawing on a unit that takes all its air from outdoors (the sample's plate fits none): unlike
// the damper over the pack, the by-pass damper leaves the pack its whole room. Answers what went
// wrong, empty when nothing did.
#include <QString>

class COffer;

namespace RecirculationDamper {

QString FitTheBypassDamper(COffer& unit);
// The same with the recirculation damper of `arrangement` (the accessory's value).
QString FitTheDamper(COffer& unit, int arrangement);

} // namespace RecirculationDamper
