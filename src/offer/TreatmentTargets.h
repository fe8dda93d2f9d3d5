#pragma once
// What the air treatment asks of the unit's coils and humidifier, as the treatment sheet last
// gave it: each coil either its outlet temperature or its power (the other member of the pair
// 0), and the winter humidification. Kept with the unit for the whole run; a reset of the air
// treatment brings the defaults back. Units: °C, kW, g/kg. A plain value.
struct TreatmentTargets
{
    double heatCoilTemp = 0.0;        // (pre)heating coil outlet, °C
    double heatCoilPower = 0.0;       // kW
    double heatCoil2Temp = 0.0;       // heating coil directly after another, °C
    double heatCoil2Power = 0.0;      // kW
    double humidifierX = 5.0;         // winter humidification, g/kg
    double coolCoilTemp = 0.0;        // summer cooling-coil outlet, °C
    double coolCoilPower = 0.0;       // kW

    bool operator==(const TreatmentTargets&) const = default;
};
