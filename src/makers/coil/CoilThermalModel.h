#pragma once
// Rates one fin-and-tube coil at one operating point.
// Air side: Wang–Chi–Chang plain-fin coefficients, Schmidt fin efficiency, core pressure drop of
// Kays & London with a 25 % higher friction on wet rows. Rows are rated one by one in the air
// direction, each as a cross-flow exchanger (air unmixed, tube fluid mixed), the liquid flowing
// against the air from the last row to the first (cross-counterflow). A cooling row is rated
// both dry (ε-NTU on temperatures) and wet (enthalpy potential, Threlkeld / Braun–Klein–Mitchell,
// with the wet fin efficiency), and the larger duty is taken, which marks it wet where the fin
// surface falls below the dew point. Moist-air states come from CGas at 1.013 bar, so the
// outlet air and the duty agree with the rest of the program.
// Liquid coils: the liquid outlet temperature is found so that the march meets the liquid inlet
// temperature (bounded Illinois iteration), or, when that march is too ill-conditioned (liquid
// far weaker than the air), by bounded relaxation sweeps; a state that does not close is no
// answer. Two-phase coils: the tube side stays at saturation.
// Built per rating; not shared between threads.
#include "makers/coil/CoilConstruction.h"
#include "makers/coil/CoilOutcome.h"
#include "makers/coil/LiquidProperties.h"
#include "makers/coil/PlainFinCorrelation.h"

#include <optional>
#include <vector>

class CoilThermalModel
{
public:
    struct AirInlet {
        double t = 0.0;            // °C
        double x = 0.0;            // kg/kg dry air
        double dryMassFlow = 0.0;  // kg/s
    };

    CoilThermalModel(const CoilConstruction& coil, const AirInlet& air);

    // Liquid coil with inlet temperature `tIn` (°C) and mass flow (kg/s); the liquid properties
    // are taken at the mean of `tIn` and the outlet (first from `tOutGuess`). No value when the
    // march does not close (a liquid no warmer or colder than the air gives no duty).
    std::optional<CoilOutcome> RateLiquid(const LiquidProperties& liquid, double tIn, double massFlow,
                                          double tOutGuess) const;
    // Two-phase tube side at `tSat` with the inner coefficient `hInner` (W/(m²·K)).
    CoilOutcome RateIsothermal(double tSat, double hInner) const;

    double OuterAreaPerRow() const { return m_outerArea; }   // m²
    double AirPressureDrop(int wetRows) const;               // Pa

private:
    struct AirState { double t, x, h; };
    // q: W given to the air (negative when cooling); condensateHeat: W carried away by the water
    // condensed in the row, leaving at the wet surface's temperature (0 °C liquid reference, as
    // the moist-air enthalpies), so the liquid takes -q - condensateHeat.
    struct RowResult { double q; AirState out; bool wet; double condensateHeat = 0.0; };

    void BuildSurface();
    double SaturatedEnthalpy(double t) const;
    double SaturationTemperatureOfEnthalpy(double h) const;
    // Temperature of enthalpy h at humidity ratio x, by Newton from the state `from` (so that
    // the state's own enthalpy gives back its temperature exactly).
    double TemperatureOfEnthalpy(const AirState& from, double h, double x) const;
    AirState StateOf(double t, double x) const;
    double AirCp(double t, double x) const;
    double WetFinEfficiency(double cs) const;
    // One row with the liquid temperature known where the liquid leaves it (`knownAtInlet`
    // false, the shooting march) or where it enters it (true, the relaxation sweeps).
    RowResult RateRow(const AirState& in, double tLiquid, double cLiquid, double innerConductance,
                      bool knownAtInlet) const;
    RowResult RateRowWet(const AirState& in, double tLiquid, double cLiquid, double innerConductance,
                         bool knownAtInlet, const RowResult& dry) const;
    // Relaxation of the rows for liquids far weaker than the air, where the shooting march is too
    // ill-conditioned: alternate liquid and air sweeps until the liquid outlet settles.
    std::optional<double> RelaxRows(const AirState& inlet, double tIn, double cLiquid, double innerConductance,
                                    AirState& air, double& sensible, int& wetRows, double& condensateHeat) const;
    AirState WetOutlet(const AirState& in, double hOut, double cs, double& tSurface) const;
    // capacity: the heat the liquid takes, the air's enthalpy change less the condensate's enthalpy.
    CoilOutcome Collect(const AirState& in, const AirState& out, double sensible, int wetRows, double condensateHeat) const;

    CoilConstruction m_coil;
    AirInlet m_air;
    PlainFinCorrelation::Geometry m_geometry;
    double m_faceArea = 0.0;        // m²
    double m_minFlowArea = 0.0;     // m²
    double m_sigma = 0.0;           // free-flow to face area
    double m_outerArea = 0.0;       // m² per row
    double m_finArea = 0.0;         // m² per row
    double m_innerArea = 0.0;       // m² per row
    double m_innerDiameter = 0.0;   // m
    double m_wallResistance = 0.0;  // K/W per row
    double m_hOuter = 0.0;          // W/(m²·K)
    double m_etaOuterDry = 0.0;
    double m_friction = 0.0;        // Fanning f
    double m_massVelocity = 0.0;    // kg/(m²·s) in the minimum flow area
};
