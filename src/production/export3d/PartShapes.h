#pragma once
// The solids of the 3D model's parts, built from their parameters in the module's frame axes
// (x along the unit, y up, z across; mm), each with its lowest corner at the origin unless said
// otherwise, so that a part is placed by a translation. Pure functions over OpenCASCADE shapes;
// included by the 3D engine's sources only. Any thread.
#include "production/lavPann.h"

#include <array>
#include <vector>

class TopoDS_Shape;

namespace PartShapes {

// A box of `size` (x, y, z) at the origin.
TopoDS_Shape Box(const std::array<double, 3>& size);
// The corner piece at a corner of a module frame: three legs of `section` x `section` running
// `legs` (x, y, z) mm into the frame; `inward` tells for each axis whether the legs run
// towards + (true) or - from the corner, which lies at the origin.
TopoDS_Shape Corner(const std::array<double, 3>& legs, double section, const std::array<bool, 3>& inward);

// A wall panel: `width` along axis `along`, `height` along axis `up`, `thickness` along the
// third axis, with its openings (`openings`: rectangles at their lower corner, circles about
// their centre, sizes sx, sy) and holes (circles of diameter sx about their centre) cut through;
// positions are on the panel (mm from its lower corner).
TopoDS_Shape Panel(int along, int up, double width, double height, double thickness,
                   const std::vector<lavPann>& openings, const std::vector<lavPann>& holes);

// A sheet-metal part in its own frame: the flat sheet `length` x `height` (x, y) of `thickness`
// (z), with its flanges bent up (+z), or down (-z) where `turned` says so: `flanges` P1..P4,
// H1..H4 (mm, 0 none); P1 with its return P2 at x = 0, P3 with P4 at x = length, H1 with H2 at
// y = 0, H3 with H4 at y = height (a return bends with its flange).
TopoDS_Shape SheetMetal(double length, double height, double thickness, const std::array<double, 8>& flanges,
                        const std::array<bool, 8>& turned = {});

// A cylinder of `diameter` and `length` along axis `axis`, its bounding box at the origin.
TopoDS_Shape Cylinder(int axis, double diameter, double length);
// A square prism of `side` along z, `length` long, turned by 45° about z: a diamond of
// side x √2 in x and y, its bounding box at the origin.
TopoDS_Shape TurnedSquare(double side, double length);

} // namespace PartShapes
