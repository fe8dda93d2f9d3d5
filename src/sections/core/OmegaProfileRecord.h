#pragma once
// One omega profile (a divider between two panels) that a section asks for on a wall of its
// module. The panelisation copies these fields into its own omega record of the same names;
// every other field of that record keeps its default. A plain value.
struct OmegaProfileRecord
{
    double POSXOMEGA = 0.0;       // along the unit, mm from the module start
    double POSYOMEGA = 0.0;       // across the wall, mm from its base line
    double Coord3 = 0.0;
    double LUNGHEZZA = 0.0;       // mm
    bool ORIZZONTALE = false;     // runs along the unit (on the end walls: across the width)
    bool SOLODIVISIONE = false;   // a division only, no profile to produce
    bool ESCLUDI = false;         // left out of the panel splitting (door reinforcements)
    int TIPOPROFILO = 0;          // 0 an ordinary omega, 2 a door reinforcement

    bool operator==(const OmegaProfileRecord&) const = default;
};
