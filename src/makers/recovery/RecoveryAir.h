#pragma once
// Moist-air states of the two streams of a heat-recovery exchanger, over the program's moist-air
// formulas (CGas): a state by temperature and relative humidity or by humidity ratio, the
// temperature of an enthalpy at a humidity ratio, and the standard-density mass flow the
// exchanger makers' flows are given in. Units: °C, %, g/kg, J/kg, bar, m³/h, kg/s.
// Not thread-safe only through the borrowed gas, which has no state.
#include "platform/CGas.h"

struct RecoveryAirState
{
    double temp = 0.0;       // °C
    double humidity = 0.0;   // relative humidity, %
    double x = 0.0;          // g/kg dry air
    double h = 0.0;          // J/kg dry air
};

class RecoveryAir
{
public:
    // Standard air density of the makers' flows, kg/m³ (293.15 K, 101325 Pa).
    static constexpr double kStandardDensity = 1.20432;
    static constexpr double kGasConstant = 287.0;           // J/(kg·K), dry air
    static constexpr double kStandardTemperature = 293.15;  // K

    explicit RecoveryAir(double pressureBar);

    // Density factor of the standard flows at the site: P / (287 × 293.15) / 1.20432; 1.0000067 at
    // 101325 Pa.
    static double StandardDensityFactor(double pressurePa);
    // kg/s of dry air of `flow` m³/h at standard density.
    static double MassFlow(double flow);

    RecoveryAirState FromHumidity(double temp, double humidity) const;
    // A state of humidity ratio `x` g/kg at `temp`: the humidity capped at saturation (the
    // surplus water leaves as condensate, so x is lowered to the saturated one).
    RecoveryAirState FromRatio(double temp, double x) const;
    // The temperature at which air of humidity ratio `x` g/kg has enthalpy `h` J/kg.
    double TemperatureOf(double h, double x) const;
    // The outlet of air cooled to enthalpy `h` J/kg from humidity ratio `x`: dry when it stays
    // above its dew point, else saturated, the water it cannot hold condensed.
    RecoveryAirState CooledTo(double h, double x) const;
    double SaturationRatio(double temp) const;   // g/kg
    double DewPoint(double x) const;             // °C
    double SpecificHeat(double temp, double humidity) const;   // J/(kg·K)
    double Density(double temp, double humidity) const;        // kg/m³
    double Viscosity(double temp) const;                       // Pa·s
    double Conductivity(double temp) const;                    // W/(m·K)
    double Pressure() const { return m_dPressure; }            // bar

private:
    CGas m_gas;
    double m_dPressure;
};
