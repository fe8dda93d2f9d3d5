#pragma once
// Atmospheric pressure of a site from its altitude (standard-atmosphere barometric formula),
// and the density of dry air at that pressure.
namespace SitePressure {

constexpr double kSeaLevel = 101325.0;   // Pa

// Pa at `altitude` m: 101325 · (288.15 / (288.15 − 0.0065·h))^(−5.25588). Defined below about
// 44330 m; the wizard's input check keeps altitudes within SizingInputValidator's range.
double FromAltitude(double altitude);
// kg/m³ of air at `pressure` Pa and `t` °C: P / ((t + 273.15) · 287).
double AirDensity(double pressure, double t);

} // namespace SitePressure
