/*
 * Builds each solid from boxes, cylinders or an extruded outline, joining pieces by fusion and
 * removing openings by one cut. Axes are passed as numbers 0, 1, 2 for x, y, z, and PanelPoint and
 * AxisDir turn them into coordinates, so one routine serves panels in different planes. Nothing is
 * kept between calls. Main sizes go to OpenCASCADE unchecked, so callers must give positive ones;
 * only flanges, openings and holes are skipped when too small.
 */
#include "production/export3d/PartShapes.h"

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>
#include <gp_Ax2.hxx>

#include <numbers>

namespace {

// Values of lavPann's tipo; an opening or hole with a tipo not handled in Panel is left uncut.
constexpr int kCircular = 1;
constexpr int kRectangular = 2;

TopoDS_Shape BoxAt(const std::array<double, 3>& corner, const std::array<double, 3>& size)
{
    return BRepPrimAPI_MakeBox(gp_Pnt(corner[0], corner[1], corner[2]), size[0], size[1], size[2]).Shape();
}

gp_Dir AxisDir(int axis)
{
    return gp_Dir(axis == 0 ? 1.0 : 0.0, axis == 1 ? 1.0 : 0.0, axis == 2 ? 1.0 : 0.0);
}

// A point of the panel plane: u along `along`, v along `up`, n along the third axis.
std::array<double, 3> PanelPoint(int along, int up, double u, double v, double n)
{
    // All three start as n and two are overwritten, so the axis left over keeps n; along and up
    // must differ.
    std::array<double, 3> p{n, n, n};
    p[static_cast<size_t>(along)] = u;
    p[static_cast<size_t>(up)] = v;
    return p;
}

TopoDS_Shape CircleTool(int along, int up, int normal, double u, double v, double diameter, double thickness)
{
    // The tool starts 1 mm before the panel and ends 1 mm past it, -1 to 51 for a 50 mm panel, so
    // no end face coincides with a panel face.
    const std::array<double, 3> c = PanelPoint(along, up, u, v, -1.0);
    return BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(c[0], c[1], c[2]), AxisDir(normal)), diameter / 2.0, thickness + 2.0)
        .Shape();
}

} // namespace

namespace PartShapes {

TopoDS_Shape Box(const std::array<double, 3>& size) { return BoxAt({0.0, 0.0, 0.0}, size); }

TopoDS_Shape Corner(const std::array<double, 3>& legs, double section, const std::array<bool, 3>& inward)
{
    TopoDS_Shape result;
    for (int leg = 0; leg < 3; ++leg) {
        std::array<double, 3> corner{};
        std::array<double, 3> size{};
        for (int axis = 0; axis < 3; ++axis) {
            const size_t a = static_cast<size_t>(axis);
            size[a] = axis == leg ? legs[a] : section;
            // An outward leg of 100 with section 40 spans -100 to 0 on its own axis and -40 to 0
            // on the others.
            corner[a] = inward[a] ? 0.0 : -size[a];
        }
        const TopoDS_Shape box = BoxAt(corner, size);
        // The legs share the cube at the corner; fusing merges it instead of leaving overlapping
        // solids.
        result = leg == 0 ? box : BRepAlgoAPI_Fuse(result, box).Shape();
    }
    return result;
}

TopoDS_Shape Panel(int along, int up, double width, double height, double thickness,
                   const std::vector<lavPann>& openings, const std::vector<lavPann>& holes)
{
    // The axis numbers add up to 3, so along 0 and up 1 leave 2.
    const int normal = 3 - along - up;
    std::array<double, 3> size{thickness, thickness, thickness};
    size[static_cast<size_t>(along)] = width;
    size[static_cast<size_t>(up)] = height;
    const TopoDS_Shape panel = Box(size);
    TopTools_ListOfShape tools;
    for (const lavPann& o : openings) {
        if (o.tipo == kRectangular && o.sx > 0 && o.sy > 0) {
            // Only the third axis keeps this value, giving the same 1 mm overshoot on both faces.
            std::array<double, 3> cut{thickness + 2.0, thickness + 2.0, thickness + 2.0};
            cut[static_cast<size_t>(along)] = o.sx;
            cut[static_cast<size_t>(up)] = o.sy;
            tools.Append(BoxAt(PanelPoint(along, up, o.x, o.y, -1.0), cut));
        } else if (o.tipo == kCircular && o.sx > 0) {
            tools.Append(CircleTool(along, up, normal, o.x, o.y, o.sx, thickness));
        }
    }
    for (const lavPann& h : holes) {
        if (h.tipo == kCircular && h.sx > 0)
            tools.Append(CircleTool(along, up, normal, h.x, h.y, h.sx, thickness));
    }
    if (tools.IsEmpty())
        return panel;
    // All tools go into a single operation, so overlapping openings need no special handling.
    BRepAlgoAPI_Cut cut;
    TopTools_ListOfShape arguments;
    arguments.Append(panel);
    cut.SetArguments(arguments);
    cut.SetTools(tools);
    cut.Build();
    // If the cut fails, the caller gets the plain panel, without openings or holes.
    return cut.IsDone() ? cut.Shape() : panel;
}

TopoDS_Shape SheetMetal(double length, double height, double t, const std::array<double, 8>& f,
                        const std::array<bool, 8>& turned)
{
    // one solid, so that the part as a whole carries its colour in the file
    TopoDS_Shape sheet = BoxAt({0.0, 0.0, 0.0}, {length, height, t});
    // a flange's box as bent up; bent down it is mirrored about the sheet's middle plane
    const auto add = [&](std::array<double, 3> corner, const std::array<double, 3>& size, bool down) {
        // With t = 2 and P1 = 30, the wall from z 2 to 30 moves to -28 to 0.
        if (down)
            corner[2] = t - (corner[2] + size[2]);
        sheet = BRepAlgoAPI_Fuse(sheet, BoxAt(corner, size)).Shape();
    };
    // Flange sizes include the sheet's thickness, so one not above t adds nothing, and a return
    // counts only if its flange exists.
    const double p1 = f[0], p2 = f[1], p3 = f[2], p4 = f[3], h1 = f[4], h2 = f[5], h3 = f[6], h4 = f[7];
    // Flanges of the length ends run over the whole height; those of the height sides stop at them.
    if (p1 > t) {
        add({0.0, 0.0, t}, {t, height, p1 - t}, turned[0]);
        if (p2 > t)
            add({t, 0.0, p1 - t}, {p2 - t, height, t}, turned[0]);
    }
    if (p3 > t) {
        add({length - t, 0.0, t}, {t, height, p3 - t}, turned[2]);
        if (p4 > t)
            add({length - p4, 0.0, p3 - t}, {p4 - t, height, t}, turned[2]);
    }
    // With length 500, t = 2 and both end flanges, the height-side flanges run from 2 to 498.
    const double x0 = p1 > t ? t : 0.0;
    const double x1 = p3 > t ? length - t : length;
    if (h1 > t) {
        add({x0, 0.0, t}, {x1 - x0, t, h1 - t}, turned[4]);
        if (h2 > t)
            add({x0, t, h1 - t}, {x1 - x0, h2 - t, t}, turned[4]);
    }
    if (h3 > t) {
        add({x0, height - t, t}, {x1 - x0, t, h3 - t}, turned[6]);
        // The return points inwards: height 300, H4 = 15 and t = 2 put it from y 285 to 298,
        // against the flange.
        if (h4 > t)
            add({x0, height - h4, h3 - t}, {x1 - x0, h4 - t, t}, turned[6]);
    }
    return sheet;
}

TopoDS_Shape Cylinder(int axis, double diameter, double length)
{
    const double r = diameter / 2.0;
    std::array<double, 3> base{r, r, r};
    // The centre line lies r from the origin on the two cross axes, but the cylinder starts at 0
    // along its own.
    base[static_cast<size_t>(axis)] = 0.0;
    return BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(base[0], base[1], base[2]), AxisDir(axis)), r, length).Shape();
}

TopoDS_Shape TurnedSquare(double side, double length)
{
    // The diagonal: side 100 gives about 141.4, and the outline's corners are the midpoints of
    // that square's edges.
    const double d = side * std::numbers::sqrt2;
    BRepBuilderAPI_MakePolygon outline(gp_Pnt(d / 2.0, 0.0, 0.0), gp_Pnt(d, d / 2.0, 0.0), gp_Pnt(d / 2.0, d, 0.0),
                                       gp_Pnt(0.0, d / 2.0, 0.0), true);
    const TopoDS_Face face = BRepBuilderAPI_MakeFace(outline.Wire()).Face();
    return BRepPrimAPI_MakePrism(face, gp_Vec(0.0, 0.0, length)).Shape();
}

} // namespace PartShapes
