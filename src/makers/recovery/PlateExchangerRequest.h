#pragma once
// What the plate-exchanger engine is asked: the site, the limits, the two streams at the design
// (winter) state and at the check (summer) state, and the pack size fixed or bounded. Flows are
// standard-density flows (m³/h at 1.20432 kg/m³). A plain value; the caller fills it.
struct PlateExchangerRequest
{
    double AtmosphericPressure = 1013.25;   // hPa
    double Altitude = 0.0;                  // m, informative
    int PlateOption = 1;                    // 1 aluminium plates, 2 coated aluminium plates
    double MaxPressureDrop = 250.0;         // Pa, on either stream
    int EfficiencyType = 2;                 // 2 the user's minimum, 5 the Ecodesign minimum
    double MinEfficiency = 50.0;            // %, of the temperature ratio judged by EfficiencyType
    double OutdoorAirFlow = 0.0;            // m³/h, the fresh air going to the supply
    double ExhaustAirFlow = 0.0;            // m³/h, the extract air leaving the building
    double OutdoorTemperature = 0.0;        // °C
    double ExhaustTemperature = 0.0;        // °C
    double OutdoorHumidity = 0.0;           // %
    double ExhaustHumidity = 0.0;           // %
    // The check (summer) set; no summer figures while CheckOutdoorAirFlow is 0.
    double CheckOutdoorAirFlow = 0.0;
    double CheckExhaustAirFlow = 0.0;
    double CheckOutdoorTemperature = 0.0;
    double CheckExhaustTemperature = 0.0;
    double CheckOutdoorHumidity = 0.0;
    double CheckExhaustHumidity = 0.0;
    // mm: positive fixed by the user; negative the largest allowed (the side: the largest plate
    // side that fits turned by 45° in the free height; the length: the pack length across the unit).
    double PlateSide = 0.0;
    double PlateLength = 0.0;
    int SecondPass = 0;                     // 1: rate the exhaust side wet where it condenses
    int BypassType = 0;                     // 0 none, 2 a by-pass beside the pack
    int AccessoryFlag284 = 0;               // 1: pack with drip tray frame (adds to the weight)
};
