#include "production/BaseLineLayout.h"

#include "offer/COffer.h"
#include "sections/core/CBaseSect.h"
#include "sections/core/SectionKind.h"

#include <algorithm>

BaseLineLayout::Unit BaseLineLayout::Of(const COffer& unit, double profileWidth, double length)
{
    Unit u;
    u.profileWidth = profileWidth;
    u.stacked = unit.GetGeometry().IsStacked();
    u.length = length;
    const int junction = unit.HasReturnPart() ? unit.GetPosRipresa() : -1;
    if (junction >= 0 && junction < unit.GetSectionCount())
        u.junction = unit.GetSectionAt(junction);
    return u;
}

bool BaseLineLayout::HasJunction(const Unit& unit)
{
    if (!unit.junction)
        return false;
    const int kind = unit.junction->GetKind();
    return kind == kPlateRecovery || kind == kRotaryRecovery || (unit.stacked && kind == kMixingBox3);
}

std::vector<BaseLineSegment> BaseLineLayout::Segments(const Unit& unit, const std::vector<infoPannelliSezione>& modules)
{
    if (HasJunction(unit)) {
        // the lines of a unit joined in line share their origin, as the sheet draws them
        const bool shared = !unit.stacked;
        const std::optional<Reach> lower = ModulePlacement::LineReach(modules, false, unit.profileWidth, shared);
        const std::optional<Reach> upper = ModulePlacement::LineReach(modules, true, unit.profileWidth, shared);
        if (lower && upper)
            return unit.stacked ? StackedSegments(unit, modules, *lower, *upper) : InLineSegments(unit, *lower, *upper);
    }
    return {{0.0, unit.length, std::nullopt, kOpenBoth}};
}

// The lower line before the upper one, open at its start; the junction under the whole upper
// line at the junction's height; the lower line past the upper one, open at its end.
std::vector<BaseLineSegment> BaseLineLayout::InLineSegments(const Unit& unit, const Reach& lower, const Reach& upper)
{
    std::vector<BaseLineSegment> segments;
    if (lower.from < upper.from)
        segments.push_back({lower.from, upper.from - lower.from, std::nullopt, kOpenStart});
    segments.push_back({upper.from, upper.to - upper.from, unit.junction->GetDimensionByUnitKind(), kOpenBoth});
    if (lower.to > upper.to)
        segments.push_back({upper.to, lower.to - upper.to, std::nullopt, kOpenEnd});
    return segments;
}

// From the start, under the upper line and the lower line's module that holds the junction, at
// the junction's height; then the rest of the lower line, open at its end.
std::vector<BaseLineSegment> BaseLineLayout::StackedSegments(const Unit& unit,
                                                             const std::vector<infoPannelliSezione>& modules,
                                                             const Reach& lower, const Reach& upper)
{
    const double lowerOrigin = ModulePlacement::LineOrigins(modules, false).first;
    double junctionEnd = upper.to;
    for (const infoPannelliSezione& m : modules) {
        if (m.upperLine || m.name == infoPannelliSezione::kTechCompartmentName ||
            std::find(m.sections.begin(), m.sections.end(), unit.junction) == m.sections.end())
            continue;
        junctionEnd = std::max(junctionEnd, m.startX - lowerOrigin + ModulePlacement::OuterLength(m, unit.profileWidth));
    }
    std::vector<BaseLineSegment> segments{{0.0, junctionEnd, unit.junction->GetDimensionByUnitKind(), kOpenBoth}};
    if (lower.to > junctionEnd)
        segments.push_back({junctionEnd, lower.to - junctionEnd, std::nullopt, kOpenEnd});
    return segments;
}
