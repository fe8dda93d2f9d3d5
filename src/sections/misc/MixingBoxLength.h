#pragma once
// The length of a mixing box by its kind and where its dampers sit, before the door rule and the
// rounding (mm):
// - one damper on the top or side wall: as long as its damper is high (a side damper 150 mm more
//   where the next section has a door); on the front wall none, unless the box sits inside its
//   deck run or holds an inner damper: then 280 mm less the corner where the next section (a
//   short one passed over) has no door, an inner damper at least 275 mm (500 mm from 1110 mm of
//   damper height) unless an inspection follows; at the start or end of the run 280 mm where a
//   filter or silencer beside it stands in a unit of size 14 at most;
// - two dampers: the return damper's height (80 mm more on its side wall), or the taller of the
//   two where the box's own damper is not on the front;
// - three dampers: in a stacked unit the return damper's height and 110 mm, at least the height
//   of a damper on the side; otherwise the box's and the exhaust damper's heights and the damper
//   panel (PANNELLO3SERR), laid out symmetrically beyond 2400 mm.
// Stateless; UI thread only.
class CCamereMiscela;
class IUnitGeometry;

class MixingBoxLength
{
public:
    static constexpr double kDoorLength = 610.0;   // mm a box with a door is at least

    MixingBoxLength(const CCamereMiscela& box, const IUnitGeometry& unit) : m_box(box), m_unit(unit) {}
    double Compute() const;

private:
    double OneDamper() const;
    double FrontDamper() const;
    double InsideTheRun(int type) const;
    double AtTheRunEnd() const;
    double TwoDampers() const;
    double ThreeDampers() const;
    double ThreeDampersInARow() const;
    double Corner() const;

    const CCamereMiscela& m_box;
    const IUnitGeometry& m_unit;
};
