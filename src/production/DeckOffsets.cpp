#include "production/DeckOffsets.h"

#include "offer/COffer.h"
#include "production/ProductionCasing.h"
#include "sections/core/CBaseSect.h"
#include "sections/core/IUnitGeometry.h"

#include <algorithm>

DeckOffsets DeckOffsets::Of(const COffer& unit, const ProductionCasing& casing,
                            const std::vector<infoPannelliSezione>& modules)
{
    const IUnitGeometry& geometry = unit.GetGeometry();
    Unit values;
    values.profileWidth = casing.profileWidth;
    values.clearance = casing.clearance;
    values.junction = unit.HasReturnPart();
    values.stacked = geometry.IsStacked();
    values.splitIndex = geometry.GetSplitSectionIndex();
    const int junction = unit.GetPosRipresa();
    if (values.junction && !values.stacked) {
        for (int i = 0; i <= junction && i < unit.GetSectionCount(); ++i) {
            const CBaseSect* section = unit.GetSectionAt(i);
            (section->IsOnTop() ? values.upperDeckLength : values.lowerDeckLength) += section->GetLength();
            if (i == junction)
                values.junctionLength = section->GetLength();
        }
    }
    return Compute(values, modules);
}

DeckOffsets DeckOffsets::Compute(const Unit& unit, const std::vector<infoPannelliSezione>& modules)
{
    DeckOffsets runs;
    runs.SumRuns(unit, modules);
    if (unit.junction)
        runs.AtJunction(unit);
    else
        runs.WithoutJunction(unit);
    if (runs.lowerRun == runs.upperRun)
        runs.lowerRun = runs.upperRun = 0.0;
    // A longer upper line would stand before the unit's start: it starts with the lower one.
    runs.upperRun = std::max(runs.upperRun, 0.0);
    return runs;
}

void DeckOffsets::SumRuns(const Unit& unit, const std::vector<infoPannelliSezione>& modules)
{
    const double profiles = 2.0 * unit.profileWidth;
    for (const infoPannelliSezione& m : modules) {
        if (m.name == infoPannelliSezione::kTechCompartmentName)
            continue;
        if (m.supplyStart)
            break;
        // the lower part of the split section's module stands under the second line
        if (!m.upperLine && unit.splitIndex >= 0 && m.firstSection == unit.splitIndex + 1)
            continue;
        double& run = m.upperLine ? upperRun : lowerRun;
        if (run > 0.0)
            run += profiles;
        run += m.length;
    }
    lowerRun += profiles;
    upperRun += profiles;
}

void DeckOffsets::AtJunction(const Unit& unit)
{
    const double profiles = 2.0 * unit.profileWidth;
    const double u = upperRun;
    const double l = lowerRun;
    if (unit.stacked) {
        lowerRun = upperRun = 0.0;
        return;
    }
    if (u == profiles || l > u) {
        if (l > profiles) {
            upperRun = l - unit.upperDeckLength;
            if (u == profiles && unit.profileWidth == kMoveBackProfile)
                upperRun -= kJunctionMoveBack;
        } else {
            const double beforeJunction = unit.lowerDeckLength - unit.junctionLength;
            upperRun = beforeJunction > unit.clearance ? beforeJunction - unit.upperDeckLength : unit.upperDeckLength;
        }
        lowerRun = 0.0;
    } else if (l == profiles || l < u) {
        if (u > profiles)
            upperRun = l - u;
        lowerRun = 0.0;
    }
}

void DeckOffsets::WithoutJunction(const Unit& unit)
{
    const double u = upperRun;
    const double l = lowerRun;
    if (u == 2.0 * unit.profileWidth)
        lowerRun = 0.0;
    if (lowerRun == 0.0 || upperRun == 0.0 || unit.splitIndex != -1) {
        upperRun = l - u;
        lowerRun = 0.0;
    } else {
        lowerRun = upperRun = 0.0;
    }
}
