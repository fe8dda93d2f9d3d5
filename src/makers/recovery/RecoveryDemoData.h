#pragma once
// DEMO DATA of the two exchanger engines, invented for this program (no maker's catalogue): the
// plate models (plate pitch), unit rates for plate prices and weights, and the wheels' price,
// weight and drive figures by diameter. Pure functions of constant tables.
#include <span>

struct PlateModel
{
    const char* code;     // part of the model code of a solution
    double pitch;         // mm, plate to plate
    double priceFactor;   // on the plate-area price
    bool counterflow = false;   // the channels lead the two streams against each other
};

class RecoveryDemoData
{
public:
    // Demo plate models: the cross-flow packs from the closest pitch (most efficient) to the
    // widest, then the dearer counterflow packs, which reach a higher efficiency in the same
    // room (a pack under a recirculation damper).
    static std::span<const PlateModel> PlateModels();
    static constexpr double kPlateThickness = 0.15;      // mm, aluminium foil
    static constexpr double kPlateKgPerM2 = 0.405;       // aluminium 0.15 mm, 2700 kg/m³
    static constexpr double kPlateCoatedFactor = 1.25;   // price of coated plates (PlateOption 2)
    // Demo list price of a pack: plates (m²), casing (mm of side and length) and the by-pass.
    static double PlatePackPrice(double plateArea, double side, double length, double priceFactor, bool bypass);
    // Demo weight of a pack casing, kg, for its side and length in mm.
    static double PlateCasingWeight(double side, double length);

    // Demo wheels: list price by diameter (mm) and rotor type (0/1 condensation, 2 hygroscopic,
    // 5 and 7 sorption), with a variable-speed drive when `variableSpeed`.
    // DEMO: the wheel of `diameter` and matrix `depth` mm; a deeper matrix costs its foil more.
    static double WheelPrice(double diameter, double depth, int rotorType, bool variableSpeed);
    static double WheelCasingWeight(double casingSide);   // kg
    static double WheelDrivePower(double diameter);       // W, 40 W at 400 mm to 370 W at 5000 mm
    static int WheelDriveVoltage(double diameter);        // V: 230 single-phase up to 2500 mm, else 400
    static int WheelDrivePhases(double diameter);
};
