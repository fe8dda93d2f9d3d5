#pragma once
// The saturation side of a coil in whose tubes a fluid condenses (steam or a refrigerant) or
// evaporates (direct expansion): the inputs beside the coil row (condensing pressure or, for
// direct expansion, condensing temperature; superheat, subcooling, imposed circuits) and the
// results of the last accepted rating. Water coils carry it empty. A plain value.
struct TwoPhaseSide
{
    double TempCond = 0.0;        // °C, condensing temperature (a direct-expansion input)
    double PressioneCond = 0.0;   // bar, condensing pressure (a condensing-coil input when not 0)
    double PresEvap = 0.0;        // bar, evaporating pressure
    double Surrisc = 0.0;         // K, superheat
    double Sottoraff = 0.0;       // K, subcooling
    double Dpliqc = 0.0;          // kPa, refrigerant-side pressure drop
    double DiametroDistr = 0.0;   // mm, distributor
    short NCimp = 0;              // imposed circuits; 0 = chosen by the rater

    bool operator==(const TwoPhaseSide&) const = default;
};
