#pragma once
// Air side of plain fin-and-tube coils with staggered tubes:
// - Colburn j and Fanning f of Wang, Chi & Chang, "Heat transfer and friction characteristics
//   of plain fin-and-tube heat exchangers, part II: correlation", Int. J. Heat Mass Transfer 43
//   (2000) 2693–2700; Reynolds number on the fin-collar diameter Dc and the maximum velocity.
//   Outside its data range (Re 300–20000) the Reynolds number is held at the nearest limit.
// - Fin efficiency of Schmidt (1949) for hexagonal fins around staggered tubes.
// Lengths in m. Pure functions.
class PlainFinCorrelation
{
public:
    struct Geometry {
        double tubePitch = 0.0;     // Pt
        double rowPitch = 0.0;      // Pl
        double finPitch = 0.0;      // Fp
        double collarDiameter = 0.0;// Dc = Do + 2 δf
        double hydraulicDiameter = 0.0;
        int rows = 1;
    };

    static double ColburnJ(double reDc, const Geometry& g);
    static double FanningF(double reDc, const Geometry& g);
    // η of a fin of conductivity k (W/(m·K)) and thickness t for the outside coefficient h.
    static double SchmidtEfficiency(double h, double k, double t, const Geometry& g);
};
