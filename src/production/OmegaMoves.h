#pragma once
// The rules by which an edited omega profile of a module wall takes its neighbours along: on
// the same wall, a crossing profile that ends at it grows with it and one that starts beside it
// (one profile width on) moves and shrinks; a length change moves the crossing profile at its
// far end; around the module's edges the profile that continues it on the adjacent walls
// (end walls, sides, roof, floor) moves with it, each wall at most once, like a ring.
// Coordinates are mm in each wall's own plane; positions are compared exactly (to a
// micrometre). Works on one module of the unit's production data; UI thread only.
#include "production/infoOmega.h"

#include <array>
#include <cstddef>
#include <vector>

class COffer;
class UnitProductionData;
struct infoPannelliSezione;

class OmegaMoves
{
public:
    OmegaMoves(const COffer& unit, UnitProductionData& data, int module);

    // Omega `index` of wall `wall` (1..6) is edited to `target` (its position, or its length
    // when the position stays): the neighbours follow. The edited omega itself is left as it
    // was; the caller gives it the edited values.
    void Apply(int wall, int index, const infoOmega& target);

    // An omega of another wall that the edit carried along its wall.
    struct Carried
    {
        int wall = 0;        // 1..6
        size_t index = 0;
        double dx = 0.0;     // mm
    };
    // The omegas of the other walls that Apply moved along their walls, in the order moved.
    const std::vector<Carried>& CarriedAlong() const { return m_carriedAlong; }

private:
    struct Place
    {
        int face = 0;        // 0..5: wall number - 1
        size_t index = 0;
    };

    infoOmega& At(const Place& place);
    // Same-wall neighbours of the omega at `place` moved by (dx, dy).
    void MoveOnWall(Place place, double dx, double dy, bool lengthChange);
    void MoveAdjacent(Place place, double dx, double dy);
    // Whether `r` on face `k` continues `o` (at x0, y0 before its move) from face `w`; when it
    // does, `alongX` tells which coordinate of `r` moves and `sign` by which share of `d`.
    bool Continues(int w, int k, const infoOmega& o, double x0, double y0, const infoOmega& r, bool& alongX,
                   double& sign) const;

    infoPannelliSezione& m_module;
    double m_width = 0.0;    // profile width, mm (a cut-only profile leaves no gap)
    double m_innerW = 0.0;   // module inner width, height and length, mm
    double m_innerH = 0.0;
    double m_length = 0.0;
    std::vector<Carried> m_carriedAlong;
};
