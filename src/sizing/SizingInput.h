#pragma once
// The values of the sizing wizard that are checked before they reach the unit: air flows
// (m³/h), maximum face velocity (m/s), site altitude (m), the outdoor design climate (°C) and
// the unit's allowed air temperatures (°C).
struct SizingInput
{
    static constexpr double kClimateOff = -99.0;       // TEMPDRYSUM with the climate switched off
    static constexpr double kClimateNotRead = -1.0;    // TEMPDRYSUM of a unit that never read it

    double supplyFlow = 0.0;
    double returnFlow = 0.0;
    double velMaxAir = 2.5;
    double altitude = 0.0;
    double tempDrySum = kClimateNotRead;
    double tempWetSum = 0.0;
    double tempDewSum = 0.0;
    double tempWDry = 0.0;
    double tempLimitMin = -40.0;
    double tempLimitMax = 70.0;

    bool HasClimate() const { return tempDrySum != kClimateOff && tempDrySum != kClimateNotRead; }
};
