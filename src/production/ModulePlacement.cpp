#include "production/ModulePlacement.h"

#include "offer/COffer.h"
#include "sections/core/CBaseSect.h"

#include <algorithm>
#include <limits>

namespace {

double ProfileOr(double own, double series) { return own > 0.0 ? own : series; }

} // namespace

ModulePlacement::ModulePlacement(std::vector<infoPannelliSezione>& modules, double seriesProfile, bool techCompartment,
                                 bool joinedInLine)
    : m_modules(modules), m_dSeriesProfile(seriesProfile),
      m_nCount(techCompartment && !modules.empty() ? modules.size() - 1 : modules.size()), m_bJoinedInLine(joinedInLine)
{
}

double ModulePlacement::OuterLength(const infoPannelliSezione& module, double seriesProfile)
{
    return ProfileOr(module.startProfile, seriesProfile) + module.length + ProfileOr(module.endProfile, seriesProfile);
}

std::optional<ModulePlacement::Reach> ModulePlacement::LineReach(const std::vector<infoPannelliSezione>& modules,
                                                                 bool upper, double seriesProfile, bool sharedOrigin)
{
    const std::pair<double, double> origins = LineOrigins(modules, sharedOrigin);
    const double origin = upper ? origins.second : origins.first;
    std::optional<Reach> reach;
    for (const infoPannelliSezione& m : modules) {
        if (m.upperLine != upper || m.name == infoPannelliSezione::kTechCompartmentName)
            continue;
        const double from = m.startX - origin;
        const double to = from + OuterLength(m, seriesProfile);
        reach = reach ? Reach{std::min(reach->from, from), std::max(reach->to, to)} : Reach{from, to};
    }
    return reach;
}

double ModulePlacement::Extent(const std::vector<infoPannelliSezione>& modules, double seriesProfile, bool sharedOrigin)
{
    double extent = 0.0;
    for (const bool upper : {false, true}) {
        if (const std::optional<Reach> reach = LineReach(modules, upper, seriesProfile, sharedOrigin))
            extent = std::max(extent, reach->to);
    }
    return extent;
}

double ModulePlacement::CrossOffset(const infoPannelliSezione& module, double innerWidth)
{
    if (module.name == infoPannelliSezione::kTechCompartmentName)
        return 0.0;
    return std::max(0.0, (module.width - innerWidth) / 2.0);
}

std::pair<double, double> ModulePlacement::LineOrigins(const std::vector<infoPannelliSezione>& modules, bool sharedOrigin)
{
    constexpr double none = std::numeric_limits<double>::max();
    double lower = none;
    double upper = none;
    for (const infoPannelliSezione& m : modules) {
        if (m.name == infoPannelliSezione::kTechCompartmentName)
            continue;
        double& line = m.upperLine ? upper : lower;
        line = std::min(line, m.startX);
    }
    if (sharedOrigin)
        lower = upper = std::min(lower, upper);
    return {lower == none ? 0.0 : lower, upper == none ? 0.0 : upper};
}

bool ModulePlacement::SharesOrigin(const COffer& unit)
{
    return unit.HasReturnPart() && !unit.GetGeometry().IsStacked();
}

// A piece joined with the modules after it is piece 0 again: in a unit joined in line it is the
// one module that begins with a section of the other deck.
std::optional<size_t> ModulePlacement::BaseOf(size_t index) const
{
    const infoPannelliSezione& piece = m_modules[index];
    if (piece.sections.empty())
        return std::nullopt;
    const bool joined = m_bJoinedInLine && piece.piece == 0 && piece.sections.front()->IsOnTop() != piece.upperLine;
    if (piece.piece != 1 && !joined)
        return std::nullopt;
    for (size_t m = 0; m < m_nCount; ++m) {
        const infoPannelliSezione& base = m_modules[m];
        if (m == index || base.upperLine == piece.upperLine)
            continue;
        if (std::find(base.sections.begin(), base.sections.end(), piece.sections.front()) != base.sections.end())
            return m;
    }
    return std::nullopt;
}

// The piece covers the last sections of its base, from its first one: its inside starts as far
// before the base's inside end as the base's sections from that one on reach.
double ModulePlacement::OverBase(size_t index, size_t base) const
{
    const infoPannelliSezione& piece = m_modules[index];
    const infoPannelliSezione& b = m_modules[base];
    const auto first = std::find(b.sections.begin(), b.sections.end(), piece.sections.front());
    double covered = 0.0;
    for (size_t i = static_cast<size_t>(first - b.sections.begin()); i < b.sections.size(); ++i)
        covered += b.SectionSpan(i);
    return b.startX + ProfileOr(b.startProfile, m_dSeriesProfile) + b.length - covered -
           ProfileOr(piece.startProfile, m_dSeriesProfile);
}

std::vector<size_t> ModulePlacement::LineOf(bool upper) const
{
    std::vector<size_t> line;
    for (size_t m = 0; m < m_nCount; ++m) {
        if (m_modules[m].upperLine == upper)
            line.push_back(m);
    }
    std::stable_sort(line.begin(), line.end(), [this](size_t a, size_t b) {
        const infoPannelliSezione& ma = m_modules[a];
        const infoPannelliSezione& mb = m_modules[b];
        return m_bJoinedInLine ? ma.firstSection < mb.firstSection : ma.startX < mb.startX;
    });
    const std::vector<size_t> sorted = line;
    for (const size_t m : sorted)
        FollowFirstPiece(line, m);
    return line;
}

// A piece after the split inside a section stands straight after the first piece of that section
// on its line, whatever else the division started where that first piece ends (a stacked unit's
// return modules, laid against the unit's order, start there too).
void ModulePlacement::FollowFirstPiece(std::vector<size_t>& line, size_t module) const
{
    const infoPannelliSezione& piece = m_modules[module];
    if (piece.piece < 2 || piece.sections.empty())
        return;
    const auto first = std::find_if(line.begin(), line.end(), [&](size_t m) {
        const infoPannelliSezione& other = m_modules[m];
        return other.piece < piece.piece &&
               std::find(other.sections.begin(), other.sections.end(), piece.sections.front()) != other.sections.end();
    });
    if (first == line.end())
        return;
    const size_t base = *first;
    line.erase(std::find(line.begin(), line.end(), module));
    line.insert(std::find(line.begin(), line.end(), base) + 1, module);
}

void ModulePlacement::PlaceLine(bool upper)
{
    const std::vector<size_t> line = LineOf(upper);
    if (line.empty())
        return;
    std::vector<bool> anchored(line.size(), false);
    for (size_t i = 0; i < line.size(); ++i) {
        if (const std::optional<size_t> base = BaseOf(line[i])) {
            m_modules[line[i]].startX = OverBase(line[i], *base);
            anchored[i] = true;
        }
    }
    const auto first = std::find(anchored.begin(), anchored.end(), true);
    const size_t from = first == anchored.end() ? 0 : static_cast<size_t>(first - anchored.begin());
    // After the first anchor (or the line's first module) each module stands against the one before.
    for (size_t i = from + 1; i < line.size(); ++i) {
        if (anchored[i])
            continue;
        const infoPannelliSezione& before = m_modules[line[i - 1]];
        m_modules[line[i]].startX = before.startX + OuterLength(before, m_dSeriesProfile);
    }
    // Before it, each module ends where the one after it starts.
    for (size_t i = from; i-- > 0;) {
        infoPannelliSezione& module = m_modules[line[i]];
        module.startX = m_modules[line[i + 1]].startX - OuterLength(module, m_dSeriesProfile);
    }
}

void ModulePlacement::Place()
{
    // A line whose pieces stand over the other line's modules comes second.
    bool lowerAnchored = false;
    for (const size_t m : LineOf(false))
        lowerAnchored = lowerAnchored || BaseOf(m).has_value();
    PlaceLine(lowerAnchored);
    PlaceLine(!lowerAnchored);
}
