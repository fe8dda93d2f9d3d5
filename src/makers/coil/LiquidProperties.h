#pragma once
// Properties of the coil liquids: water and aqueous ethylene or propylene glycol by mass
// fraction and temperature. Water from the saturated-water table (Incropera, Fundamentals of
// Heat and Mass Transfer, Table A.6, 0–200 °C); glycol solutions as factors on water: ethylene
// glycol's heat capacity and viscosity by concentration and temperature from a published solution
// table (within about 2 % for 15–40 % and 0–90 °C), its density and the propylene glycol density
// fitted to the ASHRAE Handbook Fundamentals (ch. 31) tables within about 5 % near 20 °C;
// propylene glycol's heat capacity from Melinder's tables (IIR 2010), down to the freezing point.
// A value object; any thread.
struct LiquidState
{
    double density = 0.0;        // kg/m³
    double cp = 0.0;             // J/(kg·K)
    double viscosity = 0.0;      // Pa·s
    double conductivity = 0.0;   // W/(m·K)
};

class LiquidProperties
{
public:
    enum class Glycol { None, Ethylene, Propylene };

    LiquidProperties() = default;
    LiquidProperties(Glycol glycol, double massFraction);

    // Mass fraction of a solution given in per cent by volume.
    static double MassFractionFromVolume(Glycol glycol, double volumePercent);

    LiquidState At(double t) const;
    double FreezingPoint() const;    // °C

private:
    Glycol m_glycol = Glycol::None;
    double m_fraction = 0.0;
};
