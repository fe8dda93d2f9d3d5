#pragma once
// The production-drawing entities of a mixing box's dampers (its own and those of its inner
// parts): each damper is placed on its wall, drawn where its location accessory puts it (an end
// face, a side wall or the roof) and dimensioned. A damper without both sizes is skipped.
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
                          bool drawOpenings);
};
