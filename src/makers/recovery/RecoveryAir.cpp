#include "makers/recovery/RecoveryAir.h"

#include <algorithm>

namespace {

constexpr double kLowestTemp = -60.0;   // °C, bounds of the temperature searches
constexpr double kHighestTemp = 120.0;
constexpr int kSearchSteps = 60;

} // namespace

RecoveryAir::RecoveryAir(double pressureBar) : m_dPressure(pressureBar) {}

double RecoveryAir::StandardDensityFactor(double pressurePa)
{
    return pressurePa / (kGasConstant * kStandardTemperature) / kStandardDensity;
}

double RecoveryAir::MassFlow(double flow) { return flow * kStandardDensity / 3600.0; }

RecoveryAirState RecoveryAir::FromHumidity(double temp, double humidity) const
{
    const CGas::MoistAirState s = m_gas.GetState(temp, humidity, m_dPressure);
    return {temp, humidity, s.x, s.h};
}

RecoveryAirState RecoveryAir::FromRatio(double temp, double x) const
{
    const double xs = SaturationRatio(temp);
    const double held = std::clamp(x, 0.0, xs);
    const double humidity = std::min(100.0, m_gas.GetRelHumidity(temp, held, m_dPressure));
    return {temp, humidity, held, m_gas.GetEnthalpyFromX(temp, held / 1000.0, m_dPressure)};
}

double RecoveryAir::TemperatureOf(double h, double x) const
{
    double lo = kLowestTemp, hi = kHighestTemp;
    for (int i = 0; i < kSearchSteps; ++i) {
        const double mid = (lo + hi) / 2.0;
        (m_gas.GetEnthalpyFromX(mid, x / 1000.0, m_dPressure) < h ? lo : hi) = mid;
    }
    return (lo + hi) / 2.0;
}

RecoveryAirState RecoveryAir::CooledTo(double h, double x) const
{
    const double dry = TemperatureOf(h, x);
    if (SaturationRatio(dry) >= x)
        return FromRatio(dry, x);
    // Saturated air of the same enthalpy is warmer than the dry estimate (it holds less water).
    double lo = dry, hi = kHighestTemp;
    for (int i = 0; i < kSearchSteps; ++i) {
        const double mid = (lo + hi) / 2.0;
        const double hs = m_gas.GetEnthalpyFromX(mid, SaturationRatio(mid) / 1000.0, m_dPressure);
        (hs < h ? lo : hi) = mid;
    }
    const double t = (lo + hi) / 2.0;
    return FromRatio(t, SaturationRatio(t));
}

double RecoveryAir::SaturationRatio(double temp) const { return m_gas.GetHumidityRatio(temp, 100.0, m_dPressure); }

double RecoveryAir::DewPoint(double x) const { return x <= 0.0 ? kLowestTemp : m_gas.GetDewPointFromX(x, m_dPressure); }

double RecoveryAir::SpecificHeat(double temp, double humidity) const
{
    return m_gas.GetSpecificHeat(temp, humidity, m_dPressure);
}

double RecoveryAir::Density(double temp, double humidity) const { return m_gas.GetDensity(temp, humidity, m_dPressure); }

double RecoveryAir::Viscosity(double temp) const { return m_gas.GetViscosity(temp, 0.0); }

double RecoveryAir::Conductivity(double temp) const { return m_gas.GetThermalConductivity(temp); }
