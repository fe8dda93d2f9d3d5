#pragma once
// What a run-around recovery coil section adds to its coil's inputs: its side of the pair, the
// loop (liquid flow, minimum efficiency, tolerance, circuits of both coils), the summer case with
// the summer inlet air of both sides, its options and the construction details it keeps for the
// production of the coils. A plain value.
#include <QString>

struct RecoveryPairInputs
{
    static constexpr int kSupplySide = 0;
    static constexpr int kExhaustSide = 1;

    int side = kSupplySide;        // TipoRecupero: 0 supply air, 1 exhaust air
    double loopFlow = 0.0;         // PORTATA, l/h; 0 = balanced by the rater
    double minEfficiency = 0.0;    // EFFMIN, %; above 0 the rater adds rows until it is reached
    int tolerance = 0;             // TOLLERANZA, 0 to 2
    int summerCase = 0;            // VERIFICAESTIVA: 1 rates the summer case too
    double summerTemp = 0.0;       // TGINSUMMER, °C, summer inlet of the supply side
    double summerRh = 0.0;         // UMINSUMMER, %
    double summerRecTemp = 26.0;   // TGINRECSUMMER, °C, summer inlet of the exhaust side
    double summerRecRh = 50.0;     // UMINRECSUMMER, %
    short supplyCircuits = 0;      // NCMANDATA; 0 = chosen by the rater
    short exhaustCircuits = 0;     // NCRIPRESA
    int drainPan = 1;              // CONVASCA
    QString appSpec;               // APPSPEC, special-application note of the own coil
    QString appSpec1;              // APPSPEC1, of the other coil
    int selAhu = -1;               // SELAHU, unit model chosen for the other coil (1-based); -1 none
    // Construction details kept with the coil as they were written.
    int autoPitch = 0;             // AUTOPASSOALETTA
    double outerLength = -1.0;     // FUORITUTTOL, mm
    double outerHeight = -1.0;     // FUORITUTTOH, mm
    short headerMaterial = 0;      // COLLMATERIALE
    int headerDirection = 0;       // COLLDIREZIONE
    int headerSize = 0;            // COLLDIMENSIONE
    int headerSizeOut = 0;         // COLLDIMENSIONEOUT
    int selPos = -1;               // SELPOS
    double fluidCoefficient = -1.0;   // COEFFFLUIDO
    int headerSizeSupply = 0;      // DIMCOLLMAN
    int headerSizeExhaust = 0;     // DIMCOLLRIP

    bool operator==(const RecoveryPairInputs&) const = default;
};
