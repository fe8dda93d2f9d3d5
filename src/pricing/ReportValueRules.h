#pragma once
// The rules behind the printed offer's value codes that stand on their own: the EN 13053
// classes of a part's face velocity and of a fan's electric power, the option price by unit
// size, and the designation completed by the panel thickness. Stateless.
#include <QString>

namespace ReportValueRules {

// EN 13053 velocity class of a face velocity `v` m/s, cut to 2 decimals: "V1" up to 1.6, "V2"
// up to 1.8, "V3" 2.0, "V4" 2.2, "V5" 2.5, "V6" 2.8, "V7" 3.2, "V8" 3.6, "V9" above; empty for 0.
QString VelocityClass(double v);
// EN 13053 reference power of a fan, kW, at `pressure` Pa and `flow` m³/s:
// (p/450)^0.925 x (q + 0.08)^0.95.
double ReferenceFanPower(double pressure, double flow);
// EN 13053 power class of a fan drawing `power` kW: "P1" up to 0.85 of the reference power,
// "P2" 0.90, "P3" 0.95, "P4" 1.00, "P5" 1.06, "P6" 1.12, "P7" above; empty when the pressure
// or the flow is 0.
QString FanPowerClass(double power, double pressure, double flow);
// The option price of a unit of size `idMacchina`: 250 (sizes 1, 3 to 13), 300 (2), 400 (14,
// 15), 500 (16), 600 (17), 650 (18), 700 (19), 750 (20), 800 (21), 900 (22, 23; also above,
// the largest sizes); 0 for a Eurovent certified unit and for a size below 1.
int OptionPrice(int idMacchina, bool eurovent);
// EN 13053 heat-recovery class of an efficiency `efficiency` %: "H1" from 71, "H2" from 64,
// "H3" from 55, "H4" from 45, "H5" from 36, "H6" below; "-" for none (0 or less).
QString RecoveryClass(double efficiency);
// The A-weighted sound pressure of octave band `band` (0: 63 Hz ... 7: 8000 Hz) radiated by a
// part of face area `faceArea` m² whose band sound power is `level` dB: the level with the
// band's A-weighting, less 10 log10(2 pi / S). `band` -1 takes the dB(A) total, without A-weighting.
double RadiatedLevel(double level, int band, double faceArea);
// A designation ending in "-" takes the panel thickness text without its first character
// ("AHU-" with "50" gives "AHU-0"); any other designation stays as it is.
QString CompleteDesignation(const QString& designation, const QString& thicknessText);

} // namespace ReportValueRules
