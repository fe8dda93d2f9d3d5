#pragma once
// How the second maker's answer describes its plug fans: which designations are plug fans the unit
// takes (the mains-motor "-J" and "-N" variants, the "-BI" permanent-magnet ones and the "PFP" and
// "RDP" series), the impeller diameter behind a size code, the motor power a "PFP" or "RDP"
// designation carries ("RDP E2-0355-2.6kW") and the highest speed of an "RDP" fan for which the
// service gives none, by its diameter and motor power. Stateless.
#include <QString>

#include <optional>

namespace GebhardtPlugFans {

// A designation of a plug fan the unit takes.
bool IsOffered(const QString& designation);
// The impeller diameter, mm, of a size code ("5056" -> 570); none for a code the maker does not use.
std::optional<int> DiameterOfSizeCode(const QString& code);
// kW, the number in the three characters before "kW" in the designation; 0 when there is none.
double MotorPowerOf(const QString& designation);
// rpm, the highest speed of an "RDP" fan of `diameter` mm with a `motorPower` kW motor; 0 when
// the pair is not listed.
double RdpMaxSpeed(int diameter, double motorPower);

} // namespace GebhardtPlugFans
