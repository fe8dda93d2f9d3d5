#include "production/OmegaMoves.h"

#include "offer/COffer.h"
#include "production/ProductionCasing.h"
#include "production/UnitPanelisation.h"
#include "production/UnitProductionData.h"

#include <cmath>

namespace {

constexpr double kSame = 1e-3;   // mm
constexpr int kFaces = infoPannelliSezione::kWallCount;

bool Same(double a, double b) { return std::abs(a - b) < kSame; }
double End(const infoOmega& o, bool alongX) { return (alongX ? o.POSXOMEGA : o.POSYOMEGA) + o.LUNGHEZZA; }

} // namespace

OmegaMoves::OmegaMoves(const COffer& unit, UnitProductionData& data, int module)
    : m_module(data.modules[static_cast<size_t>(module)])
{
    const std::optional<ProductionCasing> casing = ProductionCasing::Of(unit);
    m_width = casing ? casing->corner : 0.0;
    const auto side = UnitPanelisation::WallSize(unit, data, module, 2);
    m_length = side.first;
    m_innerH = side.second;
    m_innerW = UnitPanelisation::WallSize(unit, data, module, 5).second;
}

infoOmega& OmegaMoves::At(const Place& place) { return m_module.walls[static_cast<size_t>(place.face)].Omega[place.index]; }

void OmegaMoves::Apply(int wall, int index, const infoOmega& target)
{
    const Place place{wall - 1, static_cast<size_t>(index)};
    const infoOmega& o = At(place);
    const double dx = target.POSXOMEGA - o.POSXOMEGA;
    const double dy = target.POSYOMEGA - o.POSYOMEGA;
    if (!Same(dx, 0.0) || !Same(dy, 0.0)) {
        MoveAdjacent(place, dx, dy);
        MoveOnWall(place, dx, dy, false);
        return;
    }
    const double dl = target.LUNGHEZZA - o.LUNGHEZZA;
    if (!Same(dl, 0.0))
        MoveOnWall(place, o.ORIZZONTALE ? dl : 0.0, o.ORIZZONTALE ? 0.0 : dl, true);
}

void OmegaMoves::MoveOnWall(Place place, double dx, double dy, bool lengthChange)
{
    CSortingArray& list = m_module.walls[static_cast<size_t>(place.face)].Omega;
    bool chain = lengthChange;
    for (bool restart = true; restart;) {
        restart = false;
        const infoOmega& o = list[place.index];
        const double gap = o.SOLODIVISIONE ? 0.0 : m_width;
        for (size_t i = 0; i < list.size() && !restart; ++i) {
            infoOmega& t = list[i];
            if (i == place.index || t.ORIZZONTALE == o.ORIZZONTALE)
                continue;
            const bool alongX = t.ORIZZONTALE;   // the coordinate t runs along
            const double d = alongX ? dx : dy;
            const double at = alongX ? o.POSXOMEGA : o.POSYOMEGA;
            double& start = alongX ? t.POSXOMEGA : t.POSYOMEGA;
            if (!chain && !Same(d, 0.0)) {
                if (Same(End(t, alongX), at)) {
                    t.LUNGHEZZA += d;
                } else if (Same(start, at + gap)) {
                    start += d;
                    t.LUNGHEZZA -= d;
                }
            } else if (chain && !Same(alongX ? dy : dx, 0.0) && Same(alongX ? t.POSYOMEGA : t.POSXOMEGA, End(o, !alongX))) {
                // the crossing profile at the far end of the lengthened one moves with its end
                place.index = i;
                chain = false;
                restart = true;
            }
        }
    }
    if (!lengthChange)
        return;
    MoveAdjacent(place, dx, dy);
    infoOmega& moved = At(place);
    moved.POSXOMEGA += dx;
    moved.POSYOMEGA += dy;
}

bool OmegaMoves::Continues(int w, int k, const infoOmega& o, double x0, double y0, const infoOmega& r, bool& alongX,
                           double& sign) const
{
    const double W = m_innerW;
    const double H = m_innerH;
    const double L = m_length;
    const double oEnd = End(o, o.ORIZZONTALE);
    const double rEndY = r.POSYOMEGA + r.LUNGHEZZA;
    const double rEndX = r.POSXOMEGA + r.LUNGHEZZA;
    sign = 1.0;
    if (!o.ORIZZONTALE) {
        const bool top = Same(oEnd, H);
        const bool bottom = Same(o.POSYOMEGA, 0.0);
        const bool rVertical = !r.ORIZZONTALE && Same(r.POSXOMEGA, x0);
        alongX = true;
        switch (w * 10 + k) {
        case 14: return rVertical && top && Same(r.POSYOMEGA, 0.0);
        case 34: return rVertical && top && Same(rEndY, W);
        case 15: return rVertical && bottom && Same(r.POSYOMEGA, 0.0);
        case 35: return rVertical && bottom && Same(rEndY, W);
        case 41: return rVertical && bottom && Same(rEndY, H);
        case 43: return rVertical && Same(oEnd, W) && Same(rEndY, H);
        case 51: return rVertical && bottom && Same(r.POSYOMEGA, 0.0);
        case 53: return rVertical && Same(oEnd, W) && Same(r.POSYOMEGA, 0.0);
        default: break;
        }
        alongX = false;
        if (!r.ORIZZONTALE)
            return false;
        switch (w * 10 + k) {
        case 4: return top && Same(r.POSXOMEGA, 0.0) && Same(r.POSYOMEGA, W - x0);
        case 5: return bottom && Same(r.POSXOMEGA, 0.0) && Same(r.POSYOMEGA, x0);
        case 24: return top && Same(rEndX, L) && Same(r.POSYOMEGA, x0);
        case 25: return bottom && Same(rEndX, L) && Same(r.POSYOMEGA, x0);
        default: return false;
        }
    }
    const bool first = Same(o.POSXOMEGA, 0.0);
    const bool rHorizontal = r.ORIZZONTALE && Same(r.POSYOMEGA, y0);
    alongX = false;
    switch (w * 10 + k) {
    case 10: return rHorizontal && first && Same(rEndX, W);
    case 12: return rHorizontal && Same(oEnd, L) && Same(r.POSXOMEGA, 0.0);
    case 30: return rHorizontal && first && Same(r.POSXOMEGA, 0.0);
    case 32: return rHorizontal && Same(oEnd, L) && Same(rEndX, W);
    case 1: return rHorizontal && Same(oEnd, W) && Same(r.POSXOMEGA, 0.0);
    case 3: return rHorizontal && first && Same(r.POSXOMEGA, 0.0);
    case 21: return rHorizontal && first && Same(rEndX, L);
    case 23: return rHorizontal && Same(oEnd, W) && Same(rEndX, L);
    default: break;
    }
    alongX = true;
    if (r.ORIZZONTALE)
        return false;
    switch (w * 10 + k) {
    case 40: sign = -1.0; return first && Same(r.POSXOMEGA, W - y0) && Same(rEndY, H);
    case 42: return Same(oEnd, L) && Same(r.POSXOMEGA, y0) && Same(rEndY, H);
    case 50: sign = -1.0; return first && Same(r.POSXOMEGA, y0) && Same(r.POSYOMEGA, 0.0);
    case 52: return Same(oEnd, L) && Same(r.POSXOMEGA, y0) && Same(r.POSYOMEGA, 0.0);
    default: return false;
    }
}

void OmegaMoves::MoveAdjacent(Place place, double dx, double dy)
{
    // The profile being carried: where it stood before its move, and by how much it moves.
    struct Carried
    {
        Place place;
        double x0 = 0.0;
        double y0 = 0.0;
        double d = 0.0;
    };
    std::array<bool, kFaces> visited{};
    const infoOmega& first = At(place);
    Carried current{place, first.POSXOMEGA, first.POSYOMEGA, first.ORIZZONTALE ? dy : dx};
    Carried from = current;
    bool wentBack = false;
    for (;;) {
        visited[static_cast<size_t>(current.place.face)] = true;
        const infoOmega o = At(current.place);
        bool found = false;
        for (int k = 0; k < kFaces && !found; ++k) {
            if (visited[static_cast<size_t>(k)])
                continue;
            CSortingArray& list = m_module.walls[static_cast<size_t>(k)].Omega;
            for (size_t i = 0; i < list.size() && !found; ++i) {
                bool alongX = false;
                double sign = 1.0;
                if (!Continues(current.place.face, k, o, current.x0, current.y0, list[i], alongX, sign))
                    continue;
                const double move = sign * current.d;
                const Carried next{{k, i}, list[i].POSXOMEGA, list[i].POSYOMEGA, move};
                MoveOnWall(next.place, alongX ? move : 0.0, alongX ? 0.0 : move, false);
                (alongX ? list[i].POSXOMEGA : list[i].POSYOMEGA) += move;
                if (alongX)
                    m_carriedAlong.push_back({k + 1, i, move});
                visited[static_cast<size_t>(k)] = true;
                from = current;
                current = next;
                found = true;
            }
        }
        if (found)
            continue;
        if (wentBack || (from.place.face == current.place.face && from.place.index == current.place.index))
            return;
        wentBack = true;   // once more from the profile this one was reached from
        current = from;
    }
}
