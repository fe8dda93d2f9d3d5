#include "makers/coil/LiquidProperties.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {
struct WaterRow { double t, rho, cp, mu, k; };   // °C, kg/m³, kJ/(kg·K), mPa·s, W/(m·K)

constexpr std::array<WaterRow, 16> kWater = {{
    {0, 999.8, 4.217, 1.792, 0.561},   {10, 999.7, 4.193, 1.307, 0.580},  {20, 998.2, 4.182, 1.002, 0.598},
    {30, 995.7, 4.179, 0.798, 0.615},  {40, 992.2, 4.179, 0.653, 0.631},  {50, 988.0, 4.181, 0.547, 0.644},
    {60, 983.2, 4.185, 0.467, 0.654},  {70, 977.8, 4.190, 0.404, 0.663},  {80, 971.8, 4.197, 0.355, 0.670},
    {90, 965.3, 4.205, 0.315, 0.675},  {100, 958.4, 4.216, 0.282, 0.679}, {120, 943.1, 4.245, 0.232, 0.683},
    {140, 926.1, 4.285, 0.197, 0.685}, {160, 907.4, 4.340, 0.170, 0.681}, {180, 887.0, 4.410, 0.150, 0.673},
    {200, 864.7, 4.500, 0.134, 0.663}}};

WaterRow WaterAt(double t)
{
    // Below 0 °C (glycol solutions) the water values are extended from the first two rows.
    const double tc = std::clamp(t, -30.0, 200.0);
    size_t i = 0;
    while (i + 2 < kWater.size() && tc > kWater[i + 1].t)
        ++i;
    const WaterRow& a = kWater[i];
    const WaterRow& b = kWater[i + 1];
    const double f = (tc - a.t) / (b.t - a.t);
    auto lerp = [f](double x, double y) { return x + f * (y - x); };
    // Viscosity interpolated on its logarithm, which is nearly linear in temperature.
    const double mu = std::exp(lerp(std::log(a.mu), std::log(b.mu)));
    return {tc, lerp(a.rho, b.rho), lerp(a.cp, b.cp), mu, lerp(a.k, b.k)};
}

// A glycol solution by mass fraction c relative to water at the same temperature:
// cp/cp_water = 1 - a1 c - a2 c², rho/rho_water = 1 + d1 c + d2 c² and
// ln(mu/mu_water) = m c, each coefficient linear in temperature between a cold and a hot point.
struct GlycolFit { double t, a1, a2, d1, d2, m; };

GlycolFit FitAt(const GlycolFit& cold, const GlycolFit& hot, double t)
{
    const double f = (t - cold.t) / (hot.t - cold.t);
    const auto lerp = [f](double c, double h) { return c + f * (h - c); };
    return {t, lerp(cold.a1, hot.a1), lerp(cold.a2, hot.a2), lerp(cold.d1, hot.d1), lerp(cold.d2, hot.d2),
            lerp(cold.m, hot.m)};
}

// Ethylene glycol, fitted to the published solution table (VA HVAC Design Manual, Table 2-3:
// 15 to 40 % by mass, specific heat at 30-40 °F and 180-190 °F, viscosity at 40 °F and 180 °F);
// density 1 + 0.14 c at every temperature (within 0.5 % of the ASHRAE table). The heat capacity
// of the solution rises with temperature towards that of water, its viscosity ratio falls.
constexpr GlycolFit kEthyleneCold{1.5, 0.225, 0.625, 0.14, 0.0, 2.50};
constexpr GlycolFit kEthyleneHot{85.0, 0.05, 0.5, 0.14, 0.0, 1.85};

// Propylene glycol, heat capacity and density fitted to a chiller maker's published solution
// table (20 to 40 % by mass, 0 to 45 °C; the values of the ASHRAE secondary-coolant tables):
// the heat capacity is extended linearly up to 80 °C, as it keeps rising towards water's, and
// held beyond; the density ratio stays at its value at the ends of the table. Viscosity ratio
// e^(3.7 c).
constexpr GlycolFit kPropyleneCold{0.0, 0.3265, 0.030, 0.1467, -0.0836, 3.7};
constexpr GlycolFit kPropyleneHot{45.0, 0.1197, 0.299, 0.0949, -0.0353, 3.7};

GlycolFit GlycolAt(LiquidProperties::Glycol glycol, double t)
{
    if (glycol == LiquidProperties::Glycol::Ethylene)
        return FitAt(kEthyleneCold, kEthyleneHot, std::clamp(t, -30.0, 120.0));
    GlycolFit fit = FitAt(kPropyleneCold, kPropyleneHot, std::clamp(t, -30.0, 80.0));
    const GlycolFit tabulated = FitAt(kPropyleneCold, kPropyleneHot, std::clamp(t, kPropyleneCold.t, kPropyleneHot.t));
    fit.d1 = tabulated.d1;
    fit.d2 = tabulated.d2;
    return fit;
}

constexpr std::array<double, 7> kFractions = {0.0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6};
constexpr std::array<double, 7> kFreezeEthylene = {0.0, -3.4, -7.9, -14.0, -22.3, -33.8, -48.3};
constexpr std::array<double, 7> kFreezePropylene = {0.0, -3.3, -7.1, -12.7, -21.1, -33.5, -48.0};
}

LiquidProperties::LiquidProperties(Glycol glycol, double massFraction)
    : m_glycol(glycol), m_fraction(glycol == Glycol::None ? 0.0 : std::clamp(massFraction, 0.0, 0.6))
{
}

double LiquidProperties::MassFractionFromVolume(Glycol glycol, double volumePercent)
{
    const double v = std::clamp(volumePercent / 100.0, 0.0, 1.0);
    const double rhoGlycol = glycol == Glycol::Propylene ? 1036.0 : 1113.0;
    return v * rhoGlycol / (v * rhoGlycol + (1.0 - v) * 998.2);
}

LiquidState LiquidProperties::At(double t) const
{
    const WaterRow w = WaterAt(t);
    const double c = m_fraction;
    double rhoFactor = 1.0, cpFactor = 1.0, muFactor = 1.0, kFactor = 1.0;
    if (m_glycol != Glycol::None) {
        const GlycolFit fit = GlycolAt(m_glycol, t);
        rhoFactor = 1.0 + fit.d1 * c + fit.d2 * c * c;
        cpFactor = 1.0 - fit.a1 * c - fit.a2 * c * c;
        muFactor = std::exp(fit.m * c);
        kFactor = m_glycol == Glycol::Ethylene ? 1.0 - 0.70 * c : 1.0 - 0.80 * c;
    }
    return {w.rho * rhoFactor, w.cp * 1000.0 * cpFactor, w.mu * 1e-3 * muFactor, w.k * kFactor};
}

double LiquidProperties::FreezingPoint() const
{
    if (m_glycol == Glycol::None)
        return 0.0;
    const auto& freeze = m_glycol == Glycol::Ethylene ? kFreezeEthylene : kFreezePropylene;
    size_t i = 0;
    while (i + 2 < kFractions.size() && m_fraction > kFractions[i + 1])
        ++i;
    const double f = (m_fraction - kFractions[i]) / (kFractions[i + 1] - kFractions[i]);
    return freeze[i] + f * (freeze[i + 1] - freeze[i]);
}
