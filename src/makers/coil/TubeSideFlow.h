#pragma once
// Single-phase flow inside smooth round tubes (VDI Heat Atlas, G1): Nusselt number by
// Gnielinski with the laminar (thermally developing, Hausen) and transition (2300 < Re < 10⁴,
// linear blend of both ends) ranges; Darcy friction factor laminar 64/Re, turbulent
// Petukhov (0.79 ln Re − 1.64)⁻², blended the same way in transition. Pure functions.
class TubeSideFlow
{
public:
    // `diameterOverLength` = di/L of one tube pass, for the developing laminar flow.
    static double Nusselt(double re, double pr, double diameterOverLength);
    static double DarcyFriction(double re);
};
