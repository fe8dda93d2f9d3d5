#include "platform/CGas.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kKelvin = 273.15;
constexpr double kLatentKcal = 595.0;       // kcal/kg at 0 °C
constexpr double kVapourCpKcal = 0.46;      // kcal/(kg·K)
constexpr double kJoulePerKcal = 4185.0;

// The formulas the getters and GetState share (inline, so that one state is one piece of
// arithmetic): cp of dry air at t; h from that cp, t and x (kg/kg); x (g/kg) from the
// saturation pressure ps at t, φ (not 0), P and the vapour/gas mass ratio; ρ of air of
// humidity ratio x (kg/kg) at t, φ and P.
inline double DrySpecificHeat(double t)
{
    const double tk = t + kKelvin;
    return tk <= 450.0 ? 0.00417 * tk * tk - 3.798e-6 * tk * tk * tk - 1.45 * tk + 1168.8
                       : 1022.0 * (1.0 + 0.00022 * (t - 200.0));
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

} // namespace

double CGas::GetMolarMass() const { return 29.8; }

double CGas::GetThermalConductivity(double t) const
{
    const double tk = t + 273.16;
    if (tk > 600.0)
        return (0.05227 * tk + 15.27) * 0.001;
    return 9.814e-5 * tk - 3.381e-8 * tk * tk - 1.308e-4;
}

double CGas::GetSpecificHeat(double t, double phi, double p) const
{
    const double cpDry = DrySpecificHeat(t);
    if (phi == 0.0)
        return cpDry;
    const double x = GetHumidityRatio(t, phi, p) / 1000.0;
    return (cpDry + x * (1835.0 - 3.67e-7 * t)) / (1.0 + x);
}

double CGas::GetDensity(double t, double phi, double p) const
{
    if (phi == 0.0)
        return DensityFromX(t, phi, 0.0, p, 0.0);
    return DensityFromX(t, phi, GetHumidityRatio(t, phi, p) / 1000.0, p, GetVapourGasMassRatio());
}

CGas::MoistAirState CGas::GetState(double t, double phi, double p) const
{
    const double ratio = GetVapourGasMassRatio();
    MoistAirState s;
    s.x = phi == 0.0 ? 0.0 : HumidityRatioFromPs(GetSaturationPressure(t), phi, p, ratio);
    s.h = EnthalpyFromX(DrySpecificHeat(t), t, s.x / 1000.0);
    s.rho = DensityFromX(t, phi, s.x / 1000.0, p, ratio);
    return s;
}

double CGas::GetViscosity(double t, double /*phi*/) const
{
    const double tk = t + kKelvin;
    if (tk < 600.0)
        return 6.605e-8 * tk - 2.858e-11 * tk * tk + 1.2e-6;
    return 2.717e-8 * tk + 1.4277e-5;
}

double CGas::GetEnthalpyFromX(double t, double xKgKg, double /*p*/) const
{
    return EnthalpyFromX(GetSpecificHeat(t, 0.0, 0.0), t, xKgKg);
}

double CGas::GetSaturationPressure(double t) const
{
    return std::exp(16.826686 * t / (t + 228.73733) + 6.4075) / 1000.0;
}

double CGas::GetSaturationTemperature(double /*pv*/) const { return -99.0; }

double CGas::GetHumidityRatio(double t, double phi, double p) const
{
    if (phi == 0.0)
        return 0.0;
    return HumidityRatioFromPs(GetSaturationPressure(t), phi, p, GetVapourGasMassRatio());
}

double CGas::HumidityRatioFromEnthalpy(double h, double t, double p) const
{
    return (h - GetSpecificHeat(t, 0.0, p) * t) / ((kVapourCpKcal * t + kLatentKcal) * kJoulePerKcal);
}

double CGas::GetDewPointFromEnthalpy(double t, double h, double p) const
{
    const double x = HumidityRatioFromEnthalpy(h, t, p);
    const double pv = x * p * 100.0 / (GetVapourGasMassRatio() + x) * 1000.0;
    if (pv < 1e-5)
        return -50.0;
    const double l = std::log(pv);
    const double td = (6.4075 - l) * 228.73733 / (l - 23.234186);
    return std::fabs(td - t) < 0.001 ? t : td;
}

double CGas::GetDewPointFromX(double x, double p) const
{
    double lo = -50.0;
    double hi = 80.0;
    for (;;) {
        const double mid = (hi + lo) * 0.5;
        const double xm = GetHumidityRatio(mid, 100.0, p);
        if (std::fabs(xm - x) < 0.01 || std::fabs(hi - lo) < 0.001)
            return mid;
        if (xm > x)
            hi = mid;
        else
            lo = mid;
    }
}

double CGas::GetLatentHeat() const { return -99.0; }

double CGas::GetRelHumidityFromEnthalpy(double h, double t, double p) const
{
    const double x = HumidityRatioFromEnthalpy(h, t, p);
    const double pv = x * p * 100.0 / (GetVapourGasMassRatio() + x);
    return 100.0 * pv / GetSaturationPressure(t);
}

double CGas::GetPercentScale() const { return 100.0; }

double CGas::GetVapourGasMassRatio() const { return 0.622; }

double CGas::GetRelHumidity(double t, double x, double p) const
{
    const double xKg = x / 1000.0;
    const double pv = p * 100.0 * xKg / (GetVapourGasMassRatio() + xKg);
    return 100.0 * pv / GetSaturationPressure(t);
}

double CGas::GetEnthalpy(double t, double phi, double p) const
{
    return GetEnthalpyFromX(t, GetHumidityRatio(t, phi, p) / 1000.0, p);
}

double CGas::GetHumidityRatioFromWetBulb(double tWet, double t, double p) const
{
    const double psWet = GetSaturationPressure(tWet);
    if (psWet > p * 100.0)
        return -999.0;
    const double xsWet = GetVapourGasMassRatio() * psWet / (p * 100.0 - psWet);
    return (xsWet * (2501.0 - 2.364 * tWet) + (tWet - t) * 1.006) / (2501.0 + 1.83 * t - 4.195 * tWet) * 1000.0;
}
