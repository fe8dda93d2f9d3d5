#pragma once
// What the air-treatment sheet edits: the unit's design air states (outdoor and recirculated
// air in winter and summer), the coil targets of both seasons and the treatment options.
// A plain value: the sheet edits a copy and writes it into the unit only on OK.
// Units: °C, %, m³/h, kW, g/kg. A coil is given either its outlet temperature or its power;
// the other member of the pair is 0.
#include "sizing/TreatmentInput.h"

struct AirTreatmentValues
{
    TreatmentInput states;            // the four design air states and their flows

    double heatCoilTemp = 0.0;        // (pre)heating coil outlet, °C
    double heatCoilPower = 0.0;       // kW
    double heatCoil2Temp = 0.0;       // heating coil directly after another, °C
    double heatCoil2Power = 0.0;      // kW
    double humidifierX = 5.0;         // winter humidification, g/kg
    double tempPost = 0.0;            // post-heating coil outlet, °C
    double potPost = 0.0;             // kW
    double tempPost2 = 0.0;           // second post-heating coil, °C
    double potPost2 = 0.0;            // kW
    double coolCoilTemp = 0.0;        // summer cooling-coil outlet, °C
    double coolCoilPower = 0.0;       // kW

    bool calcoloRec = true;           // heat recovery taken into the treatment
    bool calcoloPost = true;          // post-heating sized by winter (else by summer)
    bool calcoloPost2 = false;        // the same choice for the second post-heating coil
    bool verificaPost = false;        // check the winter-sized post-heating coil in summer
    bool verificaFredda = false;      // check the cooling coil in winter
    double tlinFreddaVer = 45.0;      // water inlet for the checks, °C
    double tlinCaldaVer = 45.0;
    double tempUscitaFreddaVer = 0.0; // air outlet for the cooling-coil check, °C
};
