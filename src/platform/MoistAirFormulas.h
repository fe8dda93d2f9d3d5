#pragma once
// The moist-air formulas that CGas's getters and its one-state evaluation share, inline so that
// one state is one piece of arithmetic: cp of dry air at t; the saturation pressure over water
// at t; h from that cp, t and x (kg/kg); x (g/kg) from the saturation pressure ps at t, φ (not
// 0), P and the vapour/gas mass ratio; ρ of air of humidity ratio x (kg/kg) at t, φ and P.
// Units as CGas gives them.
#include <algorithm>
#include <cmath>

namespace MoistAirFormulas {

constexpr double kKelvin = 273.15;
constexpr double kLatentKcal = 595.0;       // kcal/kg at 0 °C
constexpr double kVapourCpKcal = 0.46;      // kcal/(kg·K)
constexpr double kJoulePerKcal = 4185.0;
constexpr double kAirVapourGasMassRatio = 0.622;   // water vapour over dry air

inline double DrySpecificHeat(double t)
{
    const double tk = t + kKelvin;
    return tk <= 450.0 ? 0.00417 * tk * tk - 3.798e-6 * tk * tk * tk - 1.45 * tk + 1168.8
                       : 1022.0 * (1.0 + 0.00022 * (t - 200.0));
}

inline double SaturationPressureOverWater(double t)
{
    return std::exp(16.826686 * t / (t + 228.73733) + 6.4075) / 1000.0;
}

inline double EnthalpyFromX(double cpDry, double t, double xKgKg)
{
    return cpDry * t + xKgKg * (kLatentKcal + kVapourCpKcal * t) * kJoulePerKcal;
}

inline double HumidityRatioFromPs(double ps, double phi, double p, double ratio)
{
    const double phiUsed = std::min(100.0, phi);
    if (phiUsed < 0.0)
        return -99.0;
    const double pv = ps * phiUsed / 100.0;
    // At or above the boiling point of the total pressure no humidity ratio exists.
    if (pv >= p * 100.0)
        return -999.0;
    return ratio * pv / (p * 100.0 - pv) * 1000.0;
}

inline double DensityFromX(double t, double phi, double xKgKg, double p, double ratio)
{
    const double rhoDry = p * 100.0 * 3.485 / (t + kKelvin);
    if (phi == 0.0)
        return rhoDry;
    if (xKgKg < 0.0)
        return -999.0;
    return ratio * rhoDry * (1.0 + xKgKg) / (ratio + xKgKg);
}

} // namespace MoistAirFormulas
