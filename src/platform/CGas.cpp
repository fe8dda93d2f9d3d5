#include "platform/CGas.h"

#include "platform/MoistAirFormulas.h"

#include <algorithm>
#include <cmath>

using namespace MoistAirFormulas;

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

double CGas::GetSaturationPressure(double t) const { return SaturationPressureOverWater(t); }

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

double CGas::GetVapourGasMassRatio() const { return kAirVapourGasMassRatio; }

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
