#pragma once
// The chosen exchanger at the summer check states (summer outdoor and room air), as the
// selection page shows them; all 0 while the check was not rated. A plain value.
struct RecoverySummerFigures
{
    double outletTemperature = 0.0;   // °C, supply side
    double outletHumidity = 0.0;      // %, supply side
    double supplyDrop = 0.0;          // Pa
    double power = 0.0;               // kW recovered
    double efficiency = 0.0;          // %, temperature ratio

    // Whether the engine rated the summer check (a rated exchanger always has a drop).
    bool Rated() const { return supplyDrop > 0.0; }
};
