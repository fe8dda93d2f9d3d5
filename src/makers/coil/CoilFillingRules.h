#pragma once
// The filling rules every coil view shares when it builds a CoilRatingInput: air-flow density
// scaling, height split, humidity form, calculation target, liquid quantity form, fin and tube
// list items, tube and frame material codes, glycol and overall dimensions. Pure functions.
#include "makers/coil/CoilRatingInput.h"

class CoilFillingRules
{
public:
    static constexpr double kStandardDensity = 1.20433;   // kg/m³ at 20 °C, 101325 Pa
    static constexpr double kGasConstantTimesT = 84134.05; // 287 × 293.15

    // Factor from the section's air flow to standard density at site pressure P (Pa).
    static double AirFlowDensityFactor(double pressurePa);

    struct HeightSplit {
        double finnedHeight = 0.0;     // mm passed to the rater
        double airFlow = 0.0;          // m³/h passed to the rater (before density scaling)
        int nBatt = 1;                 // coils stacked in the section
    };
    // Above 2400 mm the coil is built as two stacked coils, each with half the height and flow.
    static HeightSplit SplitHeight(double finnedHeight, double airFlow);

    // Fin or tube list item: material in the high 16 bits, thickness in µm in the low 16 bits.
    static int ItemMaterial(unsigned itemData);
    static double ItemThickness(unsigned itemData);          // mm, 2 decimals

    // P40 coils need 0.25 mm fins for wide pitches (material 1 above 7 mm; material 2 from
    // 0.2 mm or above 4 mm); other geometries take the thickness as it is.
    static double FinThickness(int geometryCode, int finMaterial, double thickness, double finPitch);

    // Tube material code for the rater; stainless tubes force a stainless frame (`matTelaio`
    // becomes 1 for material 2 and 2 for material 3 unless it already is 1 or 2).
    static double TubeMaterialCode(int tubeMaterial, int& matTelaio);
    static double FrameMaterialCode(int matTelaio);

    // `tipoUmgin` 1 relative humidity, 2 humidity ratio, 3 wet bulb.
    static void SetAirHumidity(CoilRatingInput& in, int tipoUmgin, double value);
    // Target 0 kcal/h, 1 kW, 2 air outlet °C (capped at 60 °C when `capAt60`), 3 rows.
    static void SetTarget(CoilRatingInput& in, int target, double value, bool capAt60);
    // `tipoPortLiq` 0 outlet temperature, 1 m³/h, 2 kg/h, 3 l/s, 4 l/h.
    static void SetLiquidQuantity(CoilRatingInput& in, int tipoPortLiq, double value);
    // Only a non-zero percentage is passed; `tipoGlic` 0 and 2 by mass (B), others by volume (A).
    static void SetGlycol(CoilRatingInput& in, double percent, int tipoGlic);
    // The rater sizes the coil within the free section of the unit part.
    static void SetOverallDimensions(CoilRatingInput& in, double partOuterWidth, double partOuterHeight);
};
