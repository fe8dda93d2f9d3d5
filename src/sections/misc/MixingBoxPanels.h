#pragma once
// The panel side of a mixing box (kinds 6, 7 and 8) in its module: the omega profiles around
// the openings of its dampers (by where each damper stands: a side wall, the top or the bottom
// wall, the front) and the marks on the wall panels that those openings replace (or the cut-out
// of an opening in an end wall of one panel). Works on a
// borrowed box and its unit for one call; keeps nothing. UI thread only.
class CCamereMiscela;
class IPanelModule;
class IUnitGeometry;

class MixingBoxPanels
{
public:
    static constexpr int kThreeDamperFrontPart = 3;   // the return part's location of a kind-8 box

    MixingBoxPanels(CCamereMiscela& box, const IUnitGeometry& unit);

    // The profiles around the damper of `part` (the box or one of its parts) at `location`
    // (a value of accessory 26 or 41).
    void AddDamperDivisions(IPanelModule& module, CCamereMiscela& part, int location) const;
    // Marks the panels of wall by `location` that the damper of `part` replaces, one per leaf.
    void MarkOpening(IPanelModule& module, const CCamereMiscela& part, int location) const;
    // The module wall (0 to 5) of a damper location; -1 for a location without one.
    int WallOf(IPanelModule& module, int location) const;

private:
    // The first panel of `wall` not marked yet whose sizes are (a, b) in either order, or,
    // with `nearFirst` > 0, whose one size lies within 40 mm of it and the other equals b;
    // -1 when none.
    static int FindPanel(const IPanelModule& module, int wall, double a, double b, double nearFirst);
    // A three-damper box 2785 mm long or more in a part wider than 2480 mm.
    bool IsLongWideThreeDamperBox() const;
    // Such a box's top damper also takes the panels of 1870 mm and of the rest of the inner width.
    void MarkLongBoxTopPanels(IPanelModule& module, int wall, double height) const;
    // An end wall of one panel that no panel matched: the opening is cut out of that panel,
    // centred across the inner width, 100 mm below the inner height.
    void CutOutOpening(IPanelModule& module, int wall, double width, double height) const;

    CCamereMiscela& m_box;
    const IUnitGeometry& m_unit;
};
