#pragma once
// Cuts the ordered sections of a unit into modules: runs of consecutive sections of one deck
// that the factory builds as one casing piece. A module ends at a junction, at the unit's last
// section, after a stacked unit's three-damper mixing box, after a heat recovery that is long
// or not followed by a junction, and where a deck run ends; the technical compartment becomes
// a last module of its own. Rebuilds the unit's module list from nothing. UI thread only.
#include "production/ProductionCasing.h"
#include "production/UnitProductionData.h"

#include <QString>

class CBaseSect;
class IPanelModule;
class COffer;

class ModuleDivision
{
public:
    static constexpr double kLongRecovery = 2300.0;   // mm: a longer heat recovery is a module of its own

    ModuleDivision(COffer& unit, UnitProductionData& data, const ProductionCasing& casing);

    // False, with `error` and no modules, when the unit has no sections, a section is not
    // valid or a section length is not known.
    bool CalcPanels(QString& error);

private:
    struct Deck
    {
        infoPannelliSezione module;
        double start = 0.0;        // x of the next module, mm
        double run = 0.0;          // length of the module being built, mm
        double weight = 0.0;
        double height = 0.0;       // largest outer height of its sections, mm
        short first = -1;          // first section of the module being built
    };

    bool EndsModule(const CBaseSect& section, int position) const;
    void CloseModule(Deck& deck, bool upperDeck, int position, CBaseSect* junction);
    // The module dimensions of a fixed layout, while the unit still has its modules; else the
    // fixed layout is released.
    void ApplyFixedLayout();
    void AppendTechCompartment();
    // Lets `section` (at 1-based `position`, `start` mm into `module`) add its panel divisions
    // and production-drawing entities to `module`.
    void AddSectionDivisions(CBaseSect& section, infoPannelliSezione& module, double start, int position);
    // Hands the section its drawing rectangles at `start` (mm into the module) and lets it add
    // its production-drawing entities to `module`.
    void AddProductionEntities(CBaseSect& section, IPanelModule& module, double start) const;
    double UpperLineY() const;

    COffer& m_unit;
    UnitProductionData& m_data;
    ProductionCasing m_casing;
    int m_nObjectCounter = 0;   // the drawing objects numbered in this division
};
