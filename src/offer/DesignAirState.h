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

    // Humidity ratio in g/kg at `pressure` bar, as the gas model takes and gives them.
    double HumidityRatio(const CGas& gas, double pressure) const;
    // Specific enthalpy in J/kg of dry air at `pressure` bar.
    double Enthalpy(const CGas& gas, double pressure) const;

    bool operator==(const DesignAirState&) const = default;
};
