#pragma once
// What the rotary-wheel engine is asked, in the program's property names: the site, the rotor,
// its speed and purge sector, the size limits, the pressure drop and efficiency asked, the design
// (winter) streams and the check set, and an imposed diameter. Flows are standard-density flows
// (m³/h at 1.20432 kg/m³). Inputs persist in the engine's caller between runs. A plain value.
struct WheelRequest
{
    double AtmosphericPressure = 1013.25;   // hPa
    int RotorType = 0;          // 0 and 1 condensation, 2 hygroscopic, 5 and 7 sorption
    double RotorSpeed = 15.0;   // rpm
    int SectorCode = 10;        // purge sector: 10 none, 0…4 a sector of (code + 1) × 2.5°
    double MaxWheelSize = 0.0;  // mm, largest wheel diameter; 0 no limit
    int Option16B = 0;          // 1: wheel with labyrinth seals (demo: weight only)
    int SpeedControl = 1;       // 1 constant speed, 2 variable-speed drive
    bool SpeedControlFlag = false;
    int Input029 = 121;         // casing construction: 121 / 131 by the unit option, 111 above 3000 mm
    double MaxPressureDrop = 250.0;   // Pa, on either stream
    double MinEfficiency = 73.0;      // %
    int EfficiencyCriterion = 5;      // 1 the user's minimum at the design state, 5 the Ecodesign minimum
    double OutdoorAirFlow = 0.0;      // m³/h
    double ExhaustAirFlow = 0.0;
    double OutdoorTemperature = 0.0;  // °C
    double ExhaustTemperature = 0.0;
    double OutdoorHumidity = 0.0;     // %
    double ExhaustHumidity = 0.0;
    double CheckOutdoorAirFlow = 0.0; // the check set; none while 0
    double CheckExhaustAirFlow = 0.0;
    double CheckOutdoorTemperature = 0.0;
    double CheckExhaustTemperature = 0.0;
    double CheckOutdoorHumidity = 0.0;
    double CheckExhaustHumidity = 0.0;
    int DiameterCode = 0;             // imposed diameter (code + 4) × 100 mm; 0 free
};
