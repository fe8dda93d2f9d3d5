#pragma once
// Where a section's damper lies on the side wall (wall 1) or the roof (wall 4) of its module,
// and the dimension entities of the dampers in the production drawing: the damper's place in
// the section ("QUOTE"), its own sizes and offsets ("QUOTESERRANDE"), those of a damper in an
// end face and those of a static recuperator's dampers. All values mm in the module's drawing
// plane (x along the unit, y across the wall). A rule that needs an offset the damper record
// does not hold is logged and leaves its entity out. Works for the section that draws (the
// caller), which may draw another section's damper; keeps nothing. UI thread only.
#include "sections/core/DRect.h"
#include "sections/core/DrawingCasing.h"
#include "sections/core/infoOggettiCad.h"

#include <array>

class CBaseSect;
class CadEntityWriter;
class IUnitGeometry;

class DamperDimensions
{
public:
    static constexpr int kSideWall = 1;
    static constexpr int kRoof = 4;
    static constexpr int kNoPlacement = -1;

    // `unit` is the caller's unit.
    DamperDimensions(CBaseSect& caller, const IUnitGeometry& unit, CadEntityWriter& out);

    // Places the damper of `damperSect` on `wall` 1 (its y span from the vertical mode) or 4
    // (from the horizontal mode) as seen from `side` (1 or 3 a side-wall damper, 2 or 5 one in
    // an end face; `index` the damper of several side by side, -1 none) into out.y1 and out.y2;
    // a wall-1 placement becomes the damper's placed position. The index placed, 0 when none,
    // kNoPlacement for another side or wall or a missing offset.
    int GetPlacement(CBaseSect& damperSect, int wall, DRect& out, int side, int index) const;
    // The reference of the caller's module: (r0, r1, r2, r3): the x start of the section that
    // holds the module's reference, the x end and y start of the module's first section's
    // rectangle (B with `second`, else A) and the x offset of the caller from that reference.
    std::array<double, 4> CalcPositions(bool second, int mode) const;
    // The frame size a damper dimension starts from on wall 1: 30 when the frame offset is 30,
    // else 10; 0 on other walls.
    double GetDimensionFrameSize(int wall) const;

    // The dimensions of the damper at `rect` of `damperSect`, on wall 1 (`selector` 1) or 4.
    void DrawDimensions(const DRect& rect, int selector, const CBaseSect& damperSect) const;
    void DrawDamperDimensions(const DRect& rect, int selector, const CBaseSect& damperSect) const;
    // The dimensions of a damper in an end face (wall 0 with `selector` 1, else wall 2), `d`
    // its length along the wall.
    void DrawDamperEndFaceDimensions(const DRect& rect, int selector, const CBaseSect& damperSect, double d,
                                     bool flag) const;
    // A static recuperator's damper at `x`: the placed y span of `other` and, on wall 1, the
    // damper's own span and the rest up to the section height.
    void DrawRecuperatorDamperDimensions(double x, int selector, const CBaseSect& damperSect,
                                         const CBaseSect& other) const;

private:
    int PlaceOnSideWall(const CBaseSect& damperSect, int wall, DRect& out, int side) const;
    int PlaceInEndFace(const CBaseSect& damperSect, int wall, DRect& out, int index) const;
    infoOggettiCad Entity(int wall, int type) const;
    bool IsStacked() const;
    int SectionCount() const;

    CBaseSect& m_caller;
    const IUnitGeometry& m_unit;
    CadEntityWriter& m_out;
    int m_nPosition;
    DrawingCasing m_c;
};
