#include "production/BaseLineLayout.h"

#include "offer/COffer.h"
#include "production/ModulePlacement.h"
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

bool BaseLineLayout::JoinsInLine(const Unit& unit)
{
    if (unit.stacked || !unit.junction)
        return false;
    const int kind = unit.junction->GetKind();
    return kind == kPlateRecovery || kind == kRotaryRecovery;
}

std::optional<BaseLineLayout::Reach> BaseLineLayout::ReachOf(const std::vector<infoPannelliSezione>& modules,
                                                             bool upper, double seriesProfile)
{
    // the lines of a unit joined in line share their origin, as the sheet draws them
    const double origin = ModulePlacement::LineOrigins(modules, true).first;
    std::optional<Reach> reach;
    for (const infoPannelliSezione& m : modules) {
        if (m.upperLine != upper || m.name == infoPannelliSezione::kTechCompartmentName)
            continue;
        const double from = m.startX - origin;
        const double to = from + ModulePlacement::OuterLength(m, seriesProfile);
        reach = reach ? Reach{std::min(reach->from, from), std::max(reach->to, to)} : Reach{from, to};
    }
    return reach;
}

std::vector<BaseLineSegment> BaseLineLayout::Segments(const Unit& unit, const std::vector<infoPannelliSezione>& modules)
{
    if (JoinsInLine(unit)) {
        const std::optional<Reach> lower = ReachOf(modules, false, unit.profileWidth);
        const std::optional<Reach> upper = ReachOf(modules, true, unit.profileWidth);
        if (lower && upper)
            return InLineSegments(unit, *lower, *upper);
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
