#pragma once
// What the steam engine is asked: the duct (the unit part holding the humidifier), its air flow,
// the steam flow to distribute and the air states before and after the humidifier. A plain value.
struct SteamRequest
{
    double partWidth = 0.0;    // mm, across the lances
    double partHeight = 0.0;   // mm, along which the lances are stacked
    double airFlow = 0.0;      // m³/h
    double steamFlow = 0.0;    // kg/h
    double inletTemp = 0.0;    // °C
    double inletRh = 0.0;      // %
    double outletTemp = 0.0;   // °C
    double outletRh = 0.0;     // %
};
