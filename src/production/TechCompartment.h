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

private:
    static double BayLength(const ProductionCasing& casing, double innerHeight, double unitLength);
    static double TreatmentLength(const std::vector<TechCompartmentSection>& sections);
};
