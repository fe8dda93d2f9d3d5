#pragma once
// The thermal and hydraulic answer of one coil at one operating point. SI units.
struct CoilOutcome
{
    double capacity = 0.0;           // W given to the air (negative when cooling)
    double sensible = 0.0;           // W, sensible part
    double airOutletTemp = 0.0;      // °C
    double airOutletX = 0.0;         // kg/kg dry air
    double liquidOutletTemp = 0.0;   // °C
    double liquidVelocity = 0.0;     // m/s in the tubes
    double liquidPressureDrop = 0.0; // Pa
    double airPressureDrop = 0.0;    // Pa
    double dryAirPressureDrop = 0.0; // Pa
    double condensate = 0.0;         // kg/s of water condensed from the air
    int wetRows = 0;
};
