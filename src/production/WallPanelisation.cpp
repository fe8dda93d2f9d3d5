#include "production/WallPanelisation.h"

#include "platform/NumberUtil.h"

#include <cmath>

namespace {

constexpr double kMatch = 2.0;          // two positions match when they differ by less, mm
constexpr int kMaxDividers = 1000;      // a limit no real panel needs; guards a wrong limit row

bool Matches(double a, double b) { return std::fabs(a - b) < kMatch; }

bool Within(double v, double from, double length) { return v >= from && v <= from + length; }

bool Usable(const infoOmega& o) { return o.LUNGHEZZA > 0.0 && !o.ESCLUDI; }

// Horizontal (or vertical) profiles that end at `at` and that start at `at + k`, with their
// cross position within [from, from + length].
std::pair<int, int> CrossingEnds(const CSortingArray& omegas, bool horizontal, double at, double k, double from,
                                 double length)
{
    int ending = 0;
    int starting = 0;
    for (const infoOmega& o : omegas) {
        if (!Usable(o) || o.ORIZZONTALE != horizontal)
            continue;
        const double start = horizontal ? o.POSXOMEGA : o.POSYOMEGA;
        const double cross = horizontal ? o.POSYOMEGA : o.POSXOMEGA;
        if (!Within(cross, from, length))
            continue;
        if (Matches(start + o.LUNGHEZZA, at))
            ++ending;
        if (Matches(start, at + k))
            ++starting;
    }
    return {ending, starting};
}

bool ReachesAbove(const infoPareteSezione& wall, int panel, double y)
{
    if (panel < 0 || panel >= static_cast<int>(wall.Sviluppi.size()))
        return false;
    const svilPann& p = wall.Sviluppi[static_cast<size_t>(panel)];
    return p.posy + p.lucey > y;
}

// The vertical profile beside `p` (left: the largest x below, right: the smallest x above) that
// is at least as long and covers the end of `p`; -1 when there is none.
int VerticalNeighbour(const CSortingArray& omegas, int p, bool left)
{
    const infoOmega& ref = omegas[static_cast<size_t>(p)];
    const double top = ref.POSYOMEGA + ref.LUNGHEZZA;
    int found = -1;
    for (int i = 0; i < static_cast<int>(omegas.size()); ++i) {
        const infoOmega& o = omegas[static_cast<size_t>(i)];
        if (i == p || !Usable(o) || o.ORIZZONTALE || o.LUNGHEZZA < ref.LUNGHEZZA)
            continue;
        if (top < o.POSYOMEGA - kMatch || top > o.POSYOMEGA + o.LUNGHEZZA + kMatch)
            continue;
        const bool side = left ? o.POSXOMEGA < ref.POSXOMEGA : o.POSXOMEGA > ref.POSXOMEGA;
        if (!side)
            continue;
        const double best = found < 0 ? 0.0 : omegas[static_cast<size_t>(found)].POSXOMEGA;
        if (found < 0 || (left ? o.POSXOMEGA > best : o.POSXOMEGA < best))
            found = i;
    }
    return found;
}

// The horizontal profile below (largest y) or above (smallest y) `p` that overlaps its run.
int HorizontalNeighbour(const CSortingArray& omegas, int p, bool below)
{
    const infoOmega& ref = omegas[static_cast<size_t>(p)];
    int found = -1;
    for (int i = 0; i < static_cast<int>(omegas.size()); ++i) {
        const infoOmega& o = omegas[static_cast<size_t>(i)];
        if (i == p || !Usable(o) || !o.ORIZZONTALE)
            continue;
        const bool overlaps = o.POSXOMEGA < ref.POSXOMEGA + ref.LUNGHEZZA && o.POSXOMEGA + o.LUNGHEZZA > ref.POSXOMEGA;
        const bool side = below ? o.POSYOMEGA < ref.POSYOMEGA : o.POSYOMEGA > ref.POSYOMEGA;
        if (!overlaps || !side)
            continue;
        const double best = found < 0 ? 0.0 : omegas[static_cast<size_t>(found)].POSYOMEGA;
        if (found < 0 || (below ? o.POSYOMEGA > best : o.POSYOMEGA < best))
            found = i;
    }
    return found;
}

} // namespace

WallPanelisation::WallPanelisation(const ProductionCasing& casing, const PanelMaterials& materials)
    : m_casing(casing), m_materials(materials)
{
}

void WallPanelisation::PanelizeWall(infoPareteSezione& wall, double width, double height, double thickness) const
{
    wall.Sviluppi.clear();
    for (infoOmega& o : wall.Omega) {
        o.count = 0;
        o.panelBefore = -1;
        o.panelAfter = -1;
    }
    int index = -1;
    if (wall.Omega.empty()) {
        AddWallPanel(wall, -1, -1, width, height, 0.0, 0.0, 0.0, thickness, index);
        return;
    }
    for (int p = 0; p < static_cast<int>(wall.Omega.size()); ++p) {
        if (!Usable(wall.Omega[static_cast<size_t>(p)]))
            continue;
        if (wall.Omega[static_cast<size_t>(p)].ORIZZONTALE)
            PanelBesideHorizontal(wall, p, width, height, thickness);
        else
            PanelBesideVertical(wall, p, width, height, thickness);
    }
}

void WallPanelisation::PanelBesideVertical(infoPareteSezione& wall, int p, double width, double, double thickness) const
{
    const infoOmega P = wall.Omega[static_cast<size_t>(p)];
    const double c = m_casing.corner;
    const double k = P.SOLODIVISIONE ? 0.0 : c;
    const auto [ending, starting] = CrossingEnds(wall.Omega, true, P.POSXOMEGA, k, P.POSYOMEGA, P.LUNGHEZZA);
    if (ending > 0 && starting > 0)
        return;
    int index = -1;
    if (ending == 0) {
        const int q = VerticalNeighbour(wall.Omega, p, true);
        if (q < 0 || !ReachesAbove(wall, wall.Omega[static_cast<size_t>(q)].panelAfter, P.POSYOMEGA)) {
            double x = 0.0;
            double w = P.POSXOMEGA;
            if (q >= 0) {
                const infoOmega& Q = wall.Omega[static_cast<size_t>(q)];
                const double gap = Q.SOLODIVISIONE ? 0.0 : c;
                x = Q.POSXOMEGA + gap;
                w = P.POSXOMEGA - Q.POSXOMEGA - gap;
            }
            if (AddWallPanel(wall, q, -1, w, P.LUNGHEZZA, x, P.POSYOMEGA, 0.0, thickness, index)) {
                wall.Omega[static_cast<size_t>(p)].panelBefore = index;
                if (q >= 0)
                    wall.Omega[static_cast<size_t>(q)].panelAfter = index;
            }
        }
    }
    if (starting == 0) {
        const int r = VerticalNeighbour(wall.Omega, p, false);
        if (r >= 0 && ReachesAbove(wall, wall.Omega[static_cast<size_t>(r)].panelBefore, P.POSYOMEGA))
            return;
        const double end = r >= 0 ? wall.Omega[static_cast<size_t>(r)].POSXOMEGA : width;
        const double gap = P.SOLODIVISIONE ? 0.0 : c;
        if (AddWallPanel(wall, r, -1, end - P.POSXOMEGA - gap, P.LUNGHEZZA, P.POSXOMEGA + gap, P.POSYOMEGA, 0.0,
                         thickness, index)) {
            wall.Omega[static_cast<size_t>(p)].panelAfter = index;
            if (r >= 0)
                wall.Omega[static_cast<size_t>(r)].panelBefore = index;
        }
    }
}

void WallPanelisation::PanelBesideHorizontal(infoPareteSezione& wall, int p, double, double height,
                                             double thickness) const
{
    const infoOmega P = wall.Omega[static_cast<size_t>(p)];
    const double c = m_casing.corner;
    const double k = P.SOLODIVISIONE ? 0.0 : c;
    const auto [ending, starting] = CrossingEnds(wall.Omega, false, P.POSYOMEGA, k, P.POSXOMEGA, P.LUNGHEZZA);
    if (ending > 0 && starting > 0)
        return;
    int index = -1;
    if (ending == 0 && P.count == 0) {
        const int b = HorizontalNeighbour(wall.Omega, p, true);
        if (b < 0 || wall.Omega[static_cast<size_t>(b)].panelAfter < 0) {
            const bool bFlush = b >= 0 && wall.Omega[static_cast<size_t>(b)].SOLODIVISIONE;
            double start = b >= 0 ? wall.Omega[static_cast<size_t>(b)].POSYOMEGA + (bFlush ? 0.0 : c) : 0.0;
            if (P.SOLODIVISIONE && start > c)
                start = bFlush ? wall.Omega[static_cast<size_t>(b)].POSYOMEGA : start - c;
            if (AddWallPanel(wall, b, -1, P.LUNGHEZZA, P.POSYOMEGA - start, P.POSXOMEGA, start, 0.0, thickness,
                             index)) {
                wall.Omega[static_cast<size_t>(p)].panelBefore = index;
                if (b >= 0)
                    wall.Omega[static_cast<size_t>(b)].panelAfter = index;
            }
        }
    }
    if (starting == 0) {
        const int t = HorizontalNeighbour(wall.Omega, p, false);
        if (t >= 0 && wall.Omega[static_cast<size_t>(t)].panelBefore >= 0)
            return;
        const double start = P.POSYOMEGA + (P.POSYOMEGA != 0.0 ? c : 0.0);
        const double top = (t >= 0 ? wall.Omega[static_cast<size_t>(t)].POSYOMEGA : height) - c;
        const double h = top - start + (P.SOLODIVISIONE ? c : 0.0);
        if (AddWallPanel(wall, t, -1, P.LUNGHEZZA, h, P.POSXOMEGA, start, 0.0, thickness, index)) {
            wall.Omega[static_cast<size_t>(p)].panelAfter = index;
            if (t >= 0)
                wall.Omega[static_cast<size_t>(t)].panelBefore = index;
        }
    }
}

bool WallPanelisation::AddWallPanel(infoPareteSezione& wall, int omega, int replace, double w, double h, double x,
                                    double y, double extraWidth, double thickness, int& index) const
{
    const double gap = 2.0 * ProductionCasing::kPanelEdgeGap;
    if (w - gap < 0.0 || h - gap < 0.0)
        return false;
    svilPann panel;
    panel.x = w - gap;
    panel.y = h - gap;
    panel.area = panel.x * panel.y / 1e6;
    panel.posx = x;
    panel.posy = y;
    panel.lucex = w + extraWidth;
    panel.lucey = h;
    panel.spessore = thickness;
    panel.matInterno = m_materials.matInterno;
    panel.matEsterno = m_materials.matEsterno;
    panel.Isolamento = m_materials.isolamento;
    panel.spessoreLamInterno = m_materials.spessoreLamInterno;
    if (replace >= 0 && replace < static_cast<int>(wall.Sviluppi.size())) {
        panel.bEmpty = wall.Sviluppi[static_cast<size_t>(replace)].bEmpty;
        wall.Sviluppi[static_cast<size_t>(replace)] = panel;
        index = replace;
    } else {
        wall.Sviluppi.push_back(panel);
        index = static_cast<int>(wall.Sviluppi.size()) - 1;
    }
    if (omega >= 0 && omega < static_cast<int>(wall.Omega.size()))
        ++wall.Omega[static_cast<size_t>(omega)].count;
    return true;
}

bool WallPanelisation::TooLarge(const svilPann& panel) const
{
    const double max1 = m_materials.maxPanelSize;
    const double max2 = m_materials.maxPanelSize2;
    const bool overOne = max1 > 0.0 && (panel.x > max1 || panel.y > max1);
    const bool overBoth = max2 > 0.0 && panel.x > max2 && panel.y > max2;
    return !panel.bEmpty && (overOne || overBoth);
}

bool WallPanelisation::SplitLargePanels(infoPareteSezione& wall) const
{
    const std::vector<svilPann> panels = wall.Sviluppi;
    bool split = false;
    for (const svilPann& panel : panels) {
        if (!TooLarge(panel))
            continue;
        SplitPanel(wall, panel);
        split = true;
    }
    return split;
}

namespace {

// The fewest dividers (at least one) that leave parts of `span` no longer than `limit`.
int DividerCount(double span, double corner, double limit)
{
    int n = 1;
    while (n < kMaxDividers && (span - n * corner) / (n + 1) > limit)
        ++n;
    return n;
}

} // namespace

void WallPanelisation::SplitPanel(infoPareteSezione& wall, const svilPann& panel) const
{
    const double max1 = m_materials.maxPanelSize;
    const double max2 = m_materials.maxPanelSize2 > 0.0 ? m_materials.maxPanelSize2 : max1;
    const double c = m_casing.corner;
    const int number = wall.NumParete;
    double limit = max2 >= panel.lucey ? max1 : max2;
    bool horizontal = false;
    bool roundFirst = false;
    if (number == 2 || number == 4) {
        if (limit >= panel.lucey)
            limit = max1;
    } else if (number == 5 || number == 6) {
        if (limit >= panel.lucex)
            limit = max1;
        horizontal = limit >= panel.lucex || panel.lucey >= max1;
        roundFirst = !horizontal;
    }
    if (limit <= 0.0)
        return;
    const double span = horizontal ? panel.lucey : panel.lucex;
    const int n = DividerCount(span, c, limit);
    const double part = (span - n * c) / (n + 1);
    for (int q = 0; q < n; ++q) {
        const double first = roundFirst ? RoundTo(0, part * (q + 1)) : part * (q + 1);
        if (horizontal) {
            AddDivider(wall, true, panel.posx, first + panel.posy + q * c, panel.lucex);
            continue;
        }
        const double x = first + panel.posx + q * c;
        AddDivider(wall, false, x, panel.posy, panel.lucey);
        if ((number == 2 || number == 4) && panel.lucey > max1)
            AddDivider(wall, true, x - limit, 0.0, limit);
    }
}

void WallPanelisation::AddDivider(infoPareteSezione& wall, bool horizontal, double x, double y, double length) const
{
    infoOmega divider;
    divider.ORIZZONTALE = horizontal;
    divider.POSXOMEGA = x;
    divider.POSYOMEGA = y;
    divider.LUNGHEZZA = length;
    AddOmegaProfile(wall, divider);
}

bool WallPanelisation::AddEndWallPosts(infoPareteSezione& wall, double innerWidth, double innerHeight) const
{
    if (innerWidth < kPostMinWidth)
        return false;
    const double dp = m_casing.doublePanel;
    if (innerWidth <= kOnePostMaxWidth) {
        AddDivider(wall, false, innerWidth / 2.0 - dp / 4.0, 0.0, innerHeight);
        return true;
    }
    const double third = (innerWidth - dp) / 3.0;
    AddDivider(wall, false, third, 0.0, innerHeight);
    AddDivider(wall, false, 2.0 * third + m_casing.corner, 0.0, innerHeight);
    return true;
}
