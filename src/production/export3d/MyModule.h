#pragma once
// One module of the 3D model, in the module's own frame: x along the unit, y up, z across, the
// origin at the lower corner of the inlet end on the side of wall 2; the module's outer box is
// [0, L] x [0, H] x [0, P] mm and it stands at (x, y, z) in the unit's frame. Walls are
// numbered as the panelisation numbers them: 1 the inlet end (x = 0), 3 the outlet end
// (x = L), 2 the side at z = 0, 4 the side at z = P, 5 the roof (y = H), 6 the floor (y = 0).
// Built by the export driver from the unit's panelisation records; a plain value.
#include "production/export3d/CModuleInfo.h"
#include "production/infoOmega.h"
#include "production/svilPann.h"

#include <vector>

class CBaseSect;

struct ModuleOmega
{
    infoOmega omega;
    int wall = 0;           // 1..6
};

struct ModulePanel
{
    svilPann panel;
    int wall = 0;           // 1..6
    double thickness = 0.0; // mm
};

struct MyModule
{
    int number = 0;                         // 1-based
    double L = 0.0;                         // outer length, height and depth, mm
    double H = 0.0;
    double P = 0.0;
    double x = 0.0;                         // position in the unit, mm
    double y = 0.0;
    double z = 0.0;
    double profileWidth = 0.0;              // frame profile: the section of the 12 edges, mm
    double startProfile = 0.0;              // the profile at the inlet end, where the walls start along the unit, mm
    double endProfile = 0.0;                // the profile at the outlet end (a joint's narrower profile), mm
    double panelOffset = 0.0;               // of the panels and omegas of the upright walls from the floor, mm
    double omegaWidth = 0.0;                // mm
    bool technicalCompartment = false;
    CModuleInfo info;
    std::vector<ModuleOmega> omegas;
    std::vector<ModulePanel> panels;
    std::vector<CBaseSect*> sections;       // whose parts it holds, in unit order; borrowed
};
