#include "production/BaseLineLayout.h"

#include "offer/COffer.h"
#include "sections/core/CBaseSect.h"
#include "sections/core/SectionKind.h"

#include <algorithm>

namespace {

// The sections of one line before the junction or after it, summed, with the module that holds
// the first of them.
struct Range
{
    double length = 0.0;
    const infoPannelliSezione* firstModule = nullptr;
};

const infoPannelliSezione* ModuleHolding(const CBaseSect* section, const std::vector<infoPannelliSezione>& modules)
{
    for (const infoPannelliSezione& m : modules) {
        if (std::find(m.sections.begin(), m.sections.end(), section) != m.sections.end())
            return &m;
    }
    return nullptr;
}

Range SumRange(const BaseLineLayout::Unit& unit, const std::vector<infoPannelliSezione>& modules, bool upper,
               bool beforeJunction)
{
    Range range;
    bool first = true;
    const int count = static_cast<int>(unit.sections.size());
    const int from = beforeJunction ? 0 : (upper ? unit.junction : unit.junction + 1);
    const int to = beforeJunction ? unit.junction : count;
    for (int i = from; i < to; ++i) {
        const CBaseSect* s = unit.sections[static_cast<size_t>(i)];
        if (s->IsOnTop() != upper)
            continue;
        // the lower line after the junction ends before a closing junction section
        if (!upper && !beforeJunction && i == count - 1 && s->GetKind() == kJunction)
            continue;
        if (first)
            range.firstModule = ModuleHolding(s, modules);
        first = false;
        range.length += s->GetLength();
    }
    return range;
}

} // namespace

BaseLineLayout::Unit BaseLineLayout::Of(const COffer& unit, double profileWidth, double length)
{
    Unit u;
    u.profileWidth = profileWidth;
    u.stacked = unit.GetGeometry().IsStacked();
    u.junction = unit.HasReturnPart() ? unit.GetPosRipresa() : -1;
    u.length = length;
    for (int i = 0; i < unit.GetSectionCount(); ++i)
        u.sections.push_back(unit.GetSectionAt(i));
    return u;
}

const CBaseSect* BaseLineLayout::JoiningSection(const Unit& unit)
{
    if (unit.junction < 0 || unit.junction >= static_cast<int>(unit.sections.size()))
        return nullptr;
    const CBaseSect* s = unit.sections[static_cast<size_t>(unit.junction)];
    const int kind = s->GetKind();
    return kind == kPlateRecovery || kind == kRotaryRecovery ? s : nullptr;
}

std::vector<BaseLineSegment> BaseLineLayout::Segments(const Unit& unit, const std::vector<infoPannelliSezione>& modules)
{
    const CBaseSect* junction = unit.stacked ? nullptr : JoiningSection(unit);
    if (!junction)
        return {{0.0, unit.length, std::nullopt, kOpenBoth}};
    return InLineSegments(unit, *junction, modules);
}

// The lower return part beyond the upper one, the junction with the upper line on both sides
// of it at the junction's height, and the lower supply part beyond the upper one.
std::vector<BaseLineSegment> BaseLineLayout::InLineSegments(const Unit& unit, const CBaseSect& junction,
                                                            const std::vector<infoPannelliSezione>& modules)
{
    const double pw = unit.profileWidth;
    Range lowerReturn = SumRange(unit, modules, false, true);
    if (lowerReturn.length == 0.0)
        lowerReturn.length = -2.0 * pw;
    const Range upperReturn = SumRange(unit, modules, true, true);
    const Range upperSupply = SumRange(unit, modules, true, false);
    const Range lowerSupply = SumRange(unit, modules, false, false);
    const double w = lowerReturn.length;
    const double t = upperReturn.length;
    const double u = upperSupply.length;
    const double v = lowerSupply.length;
    const double g = junction.GetLength();
    // the upper return part starts before the lower one
    const bool upperFirst = lowerReturn.firstModule && upperReturn.firstModule && upperReturn.firstModule->startX >= 0.0 &&
                            upperReturn.firstModule->startX < lowerReturn.firstModule->startX;
    std::vector<BaseLineSegment> segments;
    if (w > 0.0 && w > t)
        segments.push_back({0.0, w - t, std::nullopt, kOpenStart});
    const double x1 = upperFirst ? std::max(0.0, w - t) : w - t;
    segments.push_back({x1, 2.0 * pw + g + u + t, junction.GetDimensionByUnitKind(), kOpenBoth});
    if (v > 0.0 && v > u) {
        const double shift = upperFirst && t > 2.0 * pw ? t : 2.0 * pw;
        segments.push_back({g + (w - t) + shift + u, v - u, std::nullopt, kOpenEnd});
    }
    return segments;
}
