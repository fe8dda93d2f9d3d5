/*
 * Interpolates refrigerant data between the two table rows around the value asked for. The lookups
 * by temperature share one segment search, the lookup by pressure does its own, and the vapour
 * density builds on the pressure lookup. Both searches rely on rows sorted by rising temperature
 * and pressure.
 */
#include "makers/coil/RefrigerantProperties.h"

#include <cmath>
#include <utility>

RefrigerantProperties::RefrigerantProperties(int code, double molarMass, double liquidDensity, double cpLiquid,
                                             double cpVapour, std::vector<Row> table)
    : m_code(code), m_molarMass(molarMass), m_liquidDensity(liquidDensity),
      m_cpLiquid(cpLiquid), m_cpVapour(cpVapour), m_table(std::move(table))
{
}

// Returns the index of the lower row, at most size - 2, so the row after it exists. With rows at
// 0, 10 and 20 °C, 10 °C gives segment 0 and 20 °C gives segment 1.
std::optional<size_t> RefrigerantProperties::Segment(double t) const
{
    if (m_table.size() < 2 || t < m_table.front().t || t > m_table.back().t)
        return std::nullopt;
    size_t i = 0;
    while (i + 2 < m_table.size() && t > m_table[i + 1].t)
        ++i;
    return i;
}

std::optional<double> RefrigerantProperties::SaturationPressure(double t) const
{
    const auto i = Segment(t);
    if (!i)
        return std::nullopt;
    const Row& a = m_table[*i];
    const Row& b = m_table[*i + 1];
    // The weight runs in 1/T, not in T: halfway from 0 to 10 °C, at 5 °C, it is 0.509.
    const double f = (1.0 / (t + 273.15) - 1.0 / (a.t + 273.15)) / (1.0 / (b.t + 273.15) - 1.0 / (a.t + 273.15));
    return std::exp(std::log(a.p) + f * (std::log(b.p) - std::log(a.p)));
}

std::optional<double> RefrigerantProperties::SaturationTemperature(double p) const
{
    if (m_table.size() < 2 || p < m_table.front().p || p > m_table.back().p)
        return std::nullopt;
    size_t i = 0;
    while (i + 2 < m_table.size() && p > m_table[i + 1].p)
        ++i;
    const Row& a = m_table[i];
    const Row& b = m_table[i + 1];
    // Inverts the formula of SaturationPressure, so both directions agree within a segment.
    const double f = (std::log(p) - std::log(a.p)) / (std::log(b.p) - std::log(a.p));
    const double inv = 1.0 / (a.t + 273.15) + f * (1.0 / (b.t + 273.15) - 1.0 / (a.t + 273.15));
    return 1.0 / inv - 273.15;
}

std::optional<double> RefrigerantProperties::LiquidEnthalpy(double t) const
{
    const auto i = Segment(t);
    if (!i)
        return std::nullopt;
    const Row& a = m_table[*i];
    const Row& b = m_table[*i + 1];
    return a.hLiquid + (t - a.t) / (b.t - a.t) * (b.hLiquid - a.hLiquid);
}

std::optional<double> RefrigerantProperties::VapourEnthalpy(double t) const
{
    const auto i = Segment(t);
    if (!i)
        return std::nullopt;
    const Row& a = m_table[*i];
    const Row& b = m_table[*i + 1];
    return a.hVapour + (t - a.t) / (b.t - a.t) * (b.hVapour - a.hVapour);
}

double RefrigerantProperties::VapourDensity(double t) const
{
    // Real-gas vapour near saturation: ideal gas with a compressibility of 0.85.
    const double p = SaturationPressure(t).value_or(1.0) * 1e5;
    // The molar mass is in g/mol, hence the division by 1000.
    return p * m_molarMass / 1000.0 / (0.85 * 8.314 * (t + 273.15));
}
