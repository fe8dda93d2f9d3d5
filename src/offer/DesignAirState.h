#pragma once
// One design state of the air entering the unit: dry-bulb temperature, relative humidity and
// air flow, as the unit row stores the summer and winter states of outdoor and recirculated
// air. A plain value; the moist-air properties come from the gas model given.
class CGas;

struct DesignAirState
{
    double dTemp = 0.0;      // °C
    double dHumidity = 0.0;  // relative humidity, %
    double dAirFlow = 0.0;   // m³/h

    // Humidity ratio in g/kg at `pressure` hPa, as the gas model gives it.
    double HumidityRatio(const CGas& gas, double pressure) const;
    // Specific enthalpy in kJ/kg of dry air at `pressure` hPa.
    double Enthalpy(const CGas& gas, double pressure) const;

    bool operator==(const DesignAirState&) const = default;
};
