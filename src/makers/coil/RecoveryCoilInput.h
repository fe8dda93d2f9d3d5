#pragma once
// The request of a run-around pair rating: the supply coil always first, the exhaust coil second,
// joined by one liquid loop. Every field a double, 0.0 when not set. The comment of each field
// gives its place in the 640-byte record of the recovery views (offset = 8 × index) and its unit.
// The rater does not use the constants, the tolerance (the callers add it to the designation)
// or the separator code; they stay for the callers' records.
struct RecoveryCoilInput
{
    double reserved0 = 0.0;               // @0
    double glycolPercentA = 0.0;          // @32, % by volume
    double constantOne = 0.0;             // @40, 1.0
    double glycolPercentB = 0.0;          // @48, % by mass
    double glycolFamily = 0.0;            // @56: 1 ethylene, 2 propylene glycol
    double liquidDpMax = 0.0;             // @64, kPa; 0 = no limit

    double supplyAirFlow = 0.0;           // @72, m³/h at standard density
    double supplyAirInletTemp = 0.0;      // @80, °C
    double supplyAirInletRh = 0.0;        // @88, %
    double supplyFinnedLength = 0.0;      // @96, mm (free width with outerDimensionMode)
    double supplyFinnedHeight = 0.0;      // @104, mm (free height with outerDimensionMode)
    double supplyRows = 0.0;              // @112
    double supplyCircuits = 0.0;          // @120; 0 = the rater chooses
    double supplyFinPitch = 0.0;          // @128, mm
    double supplyLiquidFlow = 0.0;        // @136, l/h; 0 = the rater balances the loop

    double exhaustAirFlow = 0.0;          // @152, m³/h at standard density
    double exhaustAirInletTemp = 0.0;     // @160, °C
    double exhaustAirInletRh = 0.0;       // @168, %
    double exhaustFinnedLength = 0.0;     // @176, mm
    double exhaustFinnedHeight = 0.0;     // @184, mm
    double exhaustRows = 0.0;             // @192
    double exhaustCircuits = 0.0;         // @200
    double exhaustFinPitch = 0.0;         // @208, mm
    double exhaustLiquidFlow = 0.0;       // @216, l/h (the same loop flow)

    double supplyGeometry = 0.0;          // @232, geometry code
    double supplyFinCode = 0.0;           // @240, fin material code
    double supplyFinThickness = 0.0;      // @248, mm
    double supplyTubeCode = 0.0;          // @256, tube list material 0 to 4
    double supplyTubeThickness = 0.0;     // @264, mm
    double supplyFrameCode = 0.0;         // @280, frame material code

    double exhaustGeometry = 0.0;         // @312
    double exhaustFinCode = 0.0;          // @320
    double exhaustFinThickness = 0.0;     // @328, mm
    double exhaustTubeCode = 0.0;         // @336
    double exhaustTubeThickness = 0.0;    // @344, mm
    double exhaustFrameCode = 0.0;        // @360

    double constantTwo = 0.0;             // @408, 2.0
    double safetyMargin = 0.0;            // @416, %
    double tolerance = 0.0;               // @424, 0 to 2 (designation suffix, added by the caller)
    double summerCase = 0.0;              // @480, 1.0 = rate the summer case too
    double minEfficiency = 0.0;           // @488, %: rows are added until the supply side reaches it
    double outerDimensionMode = 0.0;      // @520, 1.0 = finned sizes are free frame sizes
    double summerSupplyInletTemp = 0.0;   // @568, °C
    double summerSupplyInletRh = 0.0;     // @576, %
    double summerExhaustInletTemp = 0.0;  // @584, °C
    double summerExhaustInletRh = 0.0;    // @592, %
    double separatorCode = 0.0;           // @608: 54.0 when the section's separator code is 999
    double constantThree = 0.0;           // @616, 3.0
};
