#pragma once
// The length of a unit's technical compartment (VanoTecnico), mm. Code x1: enough whole bays
// of panels (corner + 2480 mm, or corner + 1260 mm above an inner height of 1260 mm) to span
// the unit, plus a short bay and service strips, less the end frame. Other codes: the length of
// the supply part's treatment sections, at least 1250 mm. Pure; any thread.
#include "production/ProductionCasing.h"

#include <vector>

class COffer;

struct TechCompartmentSection
{
    int kind = 0;
    double length = 0.0;   // mm
    bool upperDeck = false;
};

class TechCompartment
{
public:
    static constexpr double kMinTreatmentLength = 1250.0;

    // `code` is VanoTecnico (0: none, length 0); `sections` are the supply part's, in order.
    static double Length(int code, const ProductionCasing& casing, double innerHeight, double unitLength,
                         const std::vector<TechCompartmentSection>& sections);
    // The same for a unit (its supply part, its inner height and its length).
    static double Length(COffer& unit, const ProductionCasing& casing);
    // Width of the compartment module by its code, mm: 620, 920 (codes 20-29), 1220 (30 and above).
    static double Width(int code);
    // Where the compartment begins along the unit in the plan views, mm: 0 for code x1; else the
    // length of the sections (upper-deck ones left out) before the first coil or humidifier,
    // counted from the junction of a stacked unit, or all of them when there is none.
    static double Start(int code, const std::vector<TechCompartmentSection>& sections);
    static double Start(const COffer& unit);
    // The compartment stands beside the unit's connection side: below the plan's lower row when
    // the connections are on the right (latoattacchi 1), above it otherwise.
    static bool BelowThePlan(const COffer& unit);

private:
    static double BayLength(const ProductionCasing& casing, double innerHeight, double unitLength);
    static double TreatmentLength(const std::vector<TechCompartmentSection>& sections);
};
