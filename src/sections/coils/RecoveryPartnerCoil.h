#pragma once
// The other coil of a run-around pair as a recovery coil section keeps it: a copy of the partner
// section's construction and air while the unit holds both coils, and the coil the section is
// rated against when it stands alone in its unit (the other coil is then described only here).
// The outlet figures are those of the last rating alone; kNoValue while there is none.
// A plain value.
struct RecoveryPartnerCoil
{
    static constexpr double kNoValue = -99.0;

    short geometry = 2;          // TIPOBATT1
    double finPitch = 2.5;       // PASSOALETTE1, mm
    short tubeType = 1;          // TIPOTUBO1, 1-based position in the tube list
    short finType = 0;           // TIPOALETTA1, 0-based position in the fin list
    short rows = 12;             // RANGHI1
    double inletTemp = 20.0;     // TGIN1, °C, winter
    double inletRh = 20.0;       // UMGIN1, %
    double airFlow = 0.0;        // PORTATA1, m³/h
    double base = 0.0;           // BASE1, mm finned length
    double height = 0.0;         // ALTEZZA1, mm finned height
    int tubeChoice = -1;         // SELTUBOREC: material << 16 | wall µm; -1 none
    int finChoice = -1;          // SELALETTAREC: material << 16 | thickness µm; -1 none
    int frame = 1;               // telaioRec, frame material

    double outletTemp = kNoValue;        // °C
    double outletRh = kNoValue;          // %
    double airPressureDrop = kNoValue;   // Pa
    double faceVelocity = 0.0;           // m/s

    bool operator==(const RecoveryPartnerCoil&) const = default;
};
