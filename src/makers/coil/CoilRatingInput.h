#pragma once
// The request of a single-coil rating: every field a double, 0.0 when not set; codes and counts
// travel as doubles with integral values (the circuit search may pass fractional circuits).
// The comment of each field gives its place in the 800-byte record the coil views exchange
// (offset in bytes = 8 × index) and its unit. A plain value object; copy it freely.
// The rater does not use the constants (408, 664, 672), the reserved and option fields (560,
// 584, 616: the size-class derating is the callers') or the steam mode (600, which follows from
// the pressure); they stay for the callers' records. Psychrometrics are at 1.013 bar, as
// everywhere in the program; the air flow comes already scaled to standard density.
struct CoilRatingInput
{
    double geometryCode = 0.0;          // @0: 1 P60, 2 P3012, 94 and 3 P40, 13 P30
    double airInletTemp = 0.0;          // @8, °C
    double airInletRh = 0.0;            // @16, %
    double airInletX = 0.0;             // @24, g/kg (used when no relative humidity is given)
    double airInletWetBulb = 0.0;       // @32, °C (used when neither RH nor x is given)
    double airFlow = 0.0;               // @40, m³/h at standard density (1.20433 kg/m³)
    double airFlowAlt = 0.0;            // @56, m³/h, used when airFlow is 0
    double tubeMaterialCode = 0.0;      // @64: 1 copper, 3 AISI 304, 17 AISI 316, 6 steel
    double rowsRequired = 0.0;          // @112: rows given; 0 = the rater finds the rows
    double finPitch = 0.0;              // @128, mm
    double circuits = 0.0;              // @136: circuits given; 0 = the rater chooses them
    double finnedLength = 0.0;          // @144, mm
    double finnedHeight = 0.0;          // @152, mm
    double capacityKcal = 0.0;          // @160, kcal/h target
    double capacityKw = 0.0;            // @168, kW target
    double airOutletTempRequired = 0.0; // @176, °C target
    double liquidInletTemp = 0.0;       // @208, °C
    double liquidOutletTemp = 0.0;      // @216, °C (liquid quantity form 0)
    double liquidFlow3 = 0.0;           // @224, l/s (form 3)
    double liquidFlowLh = 0.0;          // @232, l/h (form 4)
    double liquidFlow1 = 0.0;           // @240, m³/h (form 1)
    double liquidFlow2 = 0.0;           // @248, kg/h (form 2; condensing coils: condensate, informative)
    double liquidDpMax = 0.0;           // @256, kPa; 0 = no limit
    double glycolFamily = 0.0;          // @320: 1 ethylene, 2 propylene glycol
    double glycolPercentA = 0.0;        // @328, % by volume
    double glycolPercentB = 0.0;        // @336, % by mass
    double safetyMargin = 0.0;          // @344, % of surface held in reserve
    double fluidCode = 0.0;             // @360: 1 water, 9 steam, 4 R134a, 8 R502, 12 R407C, 13 R404A, 16 R410A
    double frameMaterialCode = 0.0;     // @400: 11 galvanised steel, 16 AISI 304, 25 AISI 316, 15 aluminium
    double constantTwo = 0.0;           // @408, 2.0
    double condensingPressure = 0.0;    // @424, bar absolute
    double refrigerantTemp = 0.0;       // @432, °C: condensing temperature
    double evaporatingTemp = 0.0;       // @448, °C
    double subcooling = 0.0;            // @456, K
    double superheat = 0.0;             // @464, K
    double coilFamily = 0.0;            // @472: 1 water, 2 direct expansion, 3 condensing
    double finMaterial = 0.0;           // @480: 1 Al, 2 Cu, 3 pre-painted Al, 4 tinned Cu
    double finThickness = 0.0;          // @488, mm
    double tubeThickness = 0.0;         // @496, mm
    double tubeMaterial = 0.0;          // @512: tube list material 0 to 4
    double overallWidth = 0.0;          // @552, mm: free width, the rater sizes the coil
    double reserved560 = 0.0;           // @560
    double dxOption = 0.0;              // @584
    double overallHeight = 0.0;         // @592, mm: free height, the rater sizes the coil
    double steamMode = 0.0;             // @600: 1 above 1 bar, 3 at or below
    double sizeClassOption = 0.0;       // @616
    double constant25 = 0.0;            // @664, 25.0
    double constant15 = 0.0;            // @672, 15.0
};
