#pragma once
// The production-drawing entities of a mixing box's dampers, the box's own first, then its
// return-air and its exhaust-air part's: each damper is placed on its wall and drawn where its
// location accessory puts it (its frame in an end face, its panels in a side wall, its axes on
// the roof); a three-damper box also dimensions each damper in the section and its own sizes in
// the side and the roof view. A damper without both sizes is skipped.
// Keeps nothing; UI thread only.
class CBaseSect;
class CCamereMiscela;
class IPanelModule;

class MixingBoxEntities
{
public:
    // Where a damper lies by the value of its location accessory (26 or 41).
    enum class Face { EndFace, SideWall, Roof };
    static Face FaceOf(int location);

    // Adds the entities of every damper of `box` to `module`; `drawOpenings` also draws the panel
    // openings around them (the PANNELLIPAR option 0).
    static void Add(CCamereMiscela& box, IPanelModule& module, bool drawOpenings);

private:
    static void AddDamper(CCamereMiscela& box, CBaseSect& damper, int location, IPanelModule& module,
                          bool drawOpenings, bool withDimensions);
};
