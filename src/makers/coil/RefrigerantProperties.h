#pragma once
// Saturation properties of one refrigerant from its table (pressure, liquid and vapour enthalpy
// every 10 K): pressure interpolated as ln p against 1/T (Clausius–Clapeyron), enthalpies
// linearly. Values outside the table give no value. A value object; any thread.
#include <optional>
#include <vector>

class RefrigerantProperties
{
public:
    struct Row { double t, p, hLiquid, hVapour; };   // °C, bar, kJ/kg, kJ/kg

    RefrigerantProperties(int code, double molarMass, double liquidDensity,
                          double cpLiquid, double cpVapour, std::vector<Row> table);

    int Code() const { return m_code; }
    std::optional<double> SaturationPressure(double t) const;     // bar
    std::optional<double> SaturationTemperature(double p) const;  // °C
    std::optional<double> LiquidEnthalpy(double t) const;         // kJ/kg
    std::optional<double> VapourEnthalpy(double t) const;         // kJ/kg
    double VapourDensity(double t) const;                         // kg/m³
    double LiquidDensity() const { return m_liquidDensity; }
    double CpLiquid() const { return m_cpLiquid; }                // kJ/(kg·K)
    double CpVapour() const { return m_cpVapour; }

private:
    std::optional<size_t> Segment(double t) const;

    int m_code = 0;
    double m_molarMass = 0.0;
    double m_liquidDensity = 0.0;
    double m_cpLiquid = 0.0;
    double m_cpVapour = 0.0;
    std::vector<Row> m_table;
};
