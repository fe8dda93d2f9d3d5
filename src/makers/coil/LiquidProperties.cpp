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

// Propylene glycol density fitted to a chiller maker's published solution table (20 to 40 % by
// mass, 0 to 45 °C; the values of the ASHRAE secondary-coolant tables), the ratio held at its
// value at the ends of the table. Viscosity ratio e^(3.7 c). Its heat capacity comes from the
// table below.
constexpr GlycolFit kPropyleneCold{0.0, 0.0, 0.0, 0.1467, -0.0836, 3.7};
constexpr GlycolFit kPropyleneHot{45.0, 0.0, 0.0, 0.0949, -0.0353, 3.7};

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

// Heat capacity of aqueous propylene glycol, J/(kg·K), by temperature and mass fraction:
// Melinder, Properties of Secondary Working Fluids for Indirect Systems (IIR, 2nd ed. 2010),
// propylene glycol tables. 0 marks a state below the solution's freezing point. Beyond 40 °C the
// last interval's slope is carried on up to 100 °C (the heat capacity keeps rising towards
// water's); below 15 % the value lies between water's and the 15 % column.
constexpr std::array<double, 9> kPropyleneFractions = {0.15, 0.22, 0.27, 0.32, 0.37, 0.42, 0.47, 0.52, 0.57};
constexpr std::array<double, 10> kPropyleneTemps = {-40.0, -30.0, -20.0, -10.0, -5.0, 0.0, 10.0, 20.0, 30.0, 40.0};
constexpr std::array<std::array<double, 9>, 10> kPropyleneCp = {{
    {0, 0, 0, 0, 0, 0, 0, 0, 3265.45},
    {0, 0, 0, 0, 0, 0, 0, 3413.97, 3290.62},
    {0, 0, 0, 0, 0, 3665.35, 3550.58, 3436.21, 3317.01},
    {0, 0, 3956.31, 3874.20, 3778.49, 3674.38, 3567.41, 3459.44, 3344.67},
    {4099.06, 4015.49, 3950.97, 3872.38, 3780.39, 3679.97, 3576.45, 3471.47, 3358.99},
    {4089.69, 4009.21, 3947.50, 3872.05, 3783.37, 3686.28, 3585.93, 3483.79, 3373.64},
    {4077.26, 4002.55, 3945.69, 3875.55, 3792.44, 3701.03, 3606.25, 3509.37, 3403.94},
    {4071.33, 4002.56, 3949.98, 3884.17, 3805.49, 3718.60, 3628.45, 3536.29, 3435.63},
    {4069.62, 4007.82, 3959.41, 3897.36, 3822.26, 3738.97, 3652.63, 3564.66, 3468.75},
    {4069.85, 4016.89, 3973.05, 3914.61, 3842.54, 3762.13, 3678.88, 3594.60, 3503.32},
}};
constexpr double kPropyleneHottest = 100.0;   // °C, the extension's end

// The tabulated heat capacity of column `col` at `t` °C: interpolated between the rows, taken
// at its coldest liquid row below it, extended above the last row.
double PropyleneColumn(size_t col, double t)
{
    size_t first = 0;
    while (kPropyleneCp[first][col] == 0.0)
        ++first;
    const double tc = std::clamp(t, kPropyleneTemps[first], kPropyleneHottest);
    size_t i = first;
    while (i + 2 < kPropyleneTemps.size() && tc > kPropyleneTemps[i + 1])
        ++i;
    const double f = (tc - kPropyleneTemps[i]) / (kPropyleneTemps[i + 1] - kPropyleneTemps[i]);
    return kPropyleneCp[i][col] + f * (kPropyleneCp[i + 1][col] - kPropyleneCp[i][col]);
}

double PropyleneCp(double t, double c, double waterCp)
{
    if (c <= kPropyleneFractions.front()) {
        const double f = c / kPropyleneFractions.front();
        return waterCp + f * (PropyleneColumn(0, t) - waterCp);
    }
    size_t j = 0;
    while (j + 2 < kPropyleneFractions.size() && c > kPropyleneFractions[j + 1])
        ++j;
    const double f = std::min(1.0, (c - kPropyleneFractions[j]) / (kPropyleneFractions[j + 1] - kPropyleneFractions[j]));
    const double a = PropyleneColumn(j, t);
    return a + f * (PropyleneColumn(j + 1, t) - a);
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
        cpFactor = m_glycol == Glycol::Propylene ? PropyleneCp(t, c, w.cp * 1000.0) / (w.cp * 1000.0)
                                                 : 1.0 - fit.a1 * c - fit.a2 * c * c;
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
