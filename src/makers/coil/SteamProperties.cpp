#include "makers/coil/SteamProperties.h"

#include <array>
#include <cmath>

namespace {
constexpr std::array<double, 11> kN = {0.0,
    0.11670521452767e4, -0.72421316598388e6, -0.17073846940092e2, 0.12020824702470e5,
    -0.32325550322333e7, 0.14915108613530e2, -0.48232657361591e4, 0.40511340542057e6,
    -0.23855557567849, 0.65017534844798e3};
constexpr double kTriple = 273.15;
constexpr double kCritical = 647.096;

struct LatentRow { double t, r; };   // °C, kJ/kg
constexpr std::array<LatentRow, 14> kLatent = {{
    {0, 2500.9}, {25, 2441.7}, {50, 2382.0}, {75, 2321.4}, {100, 2256.4}, {125, 2188.1}, {150, 2113.8},
    {175, 2031.7}, {200, 1939.7}, {225, 1836.5}, {250, 1715.3}, {275, 1574.3}, {300, 1404.8}, {350, 893.4}}};
}

std::optional<double> SteamProperties::SaturationPressure(double t)
{
    const double tk = t + 273.15;
    if (tk < kTriple || tk > kCritical)
        return std::nullopt;
    const double th = tk + kN[9] / (tk - kN[10]);
    const double a = th * th + kN[1] * th + kN[2];
    const double b = kN[3] * th * th + kN[4] * th + kN[5];
    const double c = kN[6] * th * th + kN[7] * th + kN[8];
    const double pMPa = std::pow(2.0 * c / (-b + std::sqrt(b * b - 4.0 * a * c)), 4.0);
    return pMPa * 10.0;
}

std::optional<double> SteamProperties::SaturationTemperature(double p)
{
    const double pMPa = p / 10.0;
    if (pMPa < 611.213e-6 || pMPa > 22.064)
        return std::nullopt;
    const double be = std::pow(pMPa, 0.25);
    const double e = be * be + kN[3] * be + kN[6];
    const double f = kN[1] * be * be + kN[4] * be + kN[7];
    const double g = kN[2] * be * be + kN[5] * be + kN[8];
    const double d = 2.0 * g / (-f - std::sqrt(f * f - 4.0 * e * g));
    const double tk = (kN[10] + d - std::sqrt((kN[10] + d) * (kN[10] + d) - 4.0 * (kN[9] + kN[10] * d))) / 2.0;
    return tk - 273.15;
}

double SteamProperties::LatentHeat(double t)
{
    size_t i = 0;
    while (i + 2 < kLatent.size() && t > kLatent[i + 1].t)
        ++i;
    const double f = (t - kLatent[i].t) / (kLatent[i + 1].t - kLatent[i].t);
    return kLatent[i].r + f * (kLatent[i + 1].r - kLatent[i].r);
}

double SteamProperties::VapourDensity(double t)
{
    // Ideal gas with a compressibility that falls from 1 at low pressure to about 0.9 at 50 bar.
    const double p = SaturationPressure(t).value_or(1.0) * 1e5;
    const double z = 1.0 - 0.002 * p / 1e5;
    return p / (461.5 * (t + 273.15) * z);
}
