#pragma once
// The air a section receives or hands on in the unit's treatment pass: dry-bulb temperature,
// relative humidity and air flow, for one season. A plain value.
struct TreatmentAir
{
    enum class Season { Winter, Summer };

    double temp = 0.0;       // °C
    double humidity = 0.0;   // relative humidity, %
    double airFlow = 0.0;    // m³/h

    bool operator==(const TreatmentAir&) const = default;
};
