#pragma once
// The outlet state of an adiabatic humidifier (evaporative pack, spray nozzles, compressed-air
// and high-pressure water atomisers): the air is humidified along its inlet enthalpy, so the
// outlet lies on the inlet's wet-bulb line. The humidity rise is either fixed (the required rise
// less the safety reduction) or a share `saturationEfficiency` of the rise to saturation at the
// inlet enthalpy, found by bisection (stop within 20 J/kg or a bracket below 0.0001 K, from
// −10 °C to the inlet temperature); the outlet temperature is then found on the same enthalpy
// by a second bisection (50 J/kg or 0.001 K). Moist air by CGas at 1.013 bar. Stateless.
#include <optional>

class CGas;

struct AdiabaticInput
{
    double tempin = 0.0;                 // °C
    double umrel = 0.0;                  // %
    double deltax = 0.0;                 // g/kg, the required rise (fixed increase)
    double fattsic = 0.0;                // %, safety reduction of the rise
    double saturationEfficiency = 0.0;   // 0..1 (saturation variant)
    double upperTempLimit = 70.0;        // °C, the unit's upper design temperature
    bool fixedIncrease = false;
};

struct AdiabaticOutlet
{
    // Whether an outlet state was found (or nothing had to be calculated).
    bool ok = false;
    // The outlet state to take; empty: leave the previous one.
    std::optional<double> temp;          // °C, rounded to 2 decimals
    std::optional<double> rh;            // %, rounded to 2 decimals
    int evaluations = 0;                 // moist-air evaluations of both searches
    int saturationEvaluations = 0;       // of them, those of the saturation search
};

namespace AdiabaticOutletCalc {

constexpr double kPressure = 1.013;          // bar
constexpr double kLowestTemp = -10.0;        // °C, lower end of both searches
constexpr double kSaturationTolerance = 20.0;   // J/kg
constexpr double kSaturationBracket = 0.0001;   // K
constexpr double kOutletTolerance = 50.0;       // J/kg
constexpr double kOutletBracket = 0.001;        // K

AdiabaticOutlet Calc(const AdiabaticInput& in, const CGas& gas);
// °C at which saturated air has the enthalpy `h` (J/kg), searched from −10 °C to `high`.
double SaturationTemperature(double h, double high, const CGas& gas, int& evaluations);

} // namespace AdiabaticOutletCalc
