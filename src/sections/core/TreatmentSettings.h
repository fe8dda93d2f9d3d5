#pragma once
// What the unit's air treatment asks of its sections beside the air itself: whether the
// treatment is defined at all, how the heat recovery and the post-heating coils take part, the
// checks asked for (the cooling coil in winter, the winter-sized post-heater in summer) with
// their liquid inlet temperatures, and each coil's target, the outlet temperature or the power
// of its place (the other member of a pair 0). The unit gives its stored treatment; the
// air-treatment sheet gives the one being edited. Units: °C, kW, g/kg. A plain value.
struct TreatmentSettings
{
    bool active = true;                // the air treatment is defined (the coils take part)
    bool takeRecovery = true;          // CALCOLOREC: the heat recovery enters the treatment
    bool postInWinter = true;          // CALCOLOPOST: the post-heater is sized in winter
    bool post2InWinter = false;        // CALCOLOPOST2: the same for a second post-heater
    bool checkPostInSummer = false;    // VERIFICAPOST: the winter-sized post-heater checked in summer
    bool checkCoolingInWinter = false; // VERIFICAFREDDA: the cooling coil checked in winter
    double coolingCheckLiquidIn = 45.0;   // TLINFREDDAVER, °C
    double heatingCheckLiquidIn = 45.0;   // TLINCALDAVER, °C
    double coolingCheckOutlet = 0.0;      // TEMPUSCITAFREDDAVER, °C

    double heatCoilTemp = 0.0;         // the (pre)heating coil
    double heatCoilPower = 0.0;
    double heatCoil2Temp = 0.0;        // a heating coil directly behind another
    double heatCoil2Power = 0.0;
    double coolCoilTemp = 0.0;         // the cooling coil, summer
    double coolCoilPower = 0.0;
    double postTemp = 0.0;             // TEMPPOST, POTPOST
    double postPower = 0.0;
    double post2Temp = 0.0;            // TEMPPOST2, POTPOST2
    double post2Power = 0.0;
    double humidifierX = 5.0;          // winter humidification

    bool operator==(const TreatmentSettings&) const = default;
};
