#pragma once
// The reference side of the moist-air benchmark: the calculator's formulas for the humidity
// ratio, enthalpy and density of one state, written inline with one saturation-pressure
// evaluation (Magnus-type ps over water, 0.622, 595 kcal/kg, 0.46 kcal/(kg·K), 4185 J/kcal).
// For 0 < φ and a vapour pressure below the total pressure, as the benchmark feeds it.
#include <algorithm>
#include <cmath>

namespace PlainMoistAir {

struct State
{
    double x;     // g/kg
    double h;     // J/kg dry air
    double rho;   // kg/m³
};

inline State Evaluate(double t, double phi, double p)
{
    const double tk = t + 273.15;
    const double ps = std::exp(16.826686 * t / (t + 228.73733) + 6.4075) / 1000.0;
    const double pv = ps * std::min(100.0, phi) / 100.0;
    const double xKg = 0.622 * pv / (p * 100.0 - pv);
    const double x = xKg * 1000.0;
    const double cpDry = 0.00417 * tk * tk - 3.798e-6 * tk * tk * tk - 1.45 * tk + 1168.8;
    const double h = cpDry * t + x / 1000.0 * (595.0 + 0.46 * t) * 4185.0;
    const double rhoDry = p * 100.0 * 3.485 / tk;
    const double rho = 0.622 * rhoDry * (1.0 + x / 1000.0) / (0.622 + x / 1000.0);
    return {x, h, rho};
}

} // namespace PlainMoistAir
