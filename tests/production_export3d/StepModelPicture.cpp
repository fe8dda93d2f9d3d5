/*
 * Renders a STEP file to an image in software, with QPainter. The file is read into an XCAF
 * document, Collect flattens its assembly tree into coloured triangles in model coordinates, View
 * turns these into picture coordinates with a depth, and they are painted from the farthest to the
 * nearest. A file that cannot be read gives a null image, a model without triangles a plain
 * background.
 */
#include "production_export3d/StepModelPicture.h"

#include <BRepMesh_IncrementalMesh.hxx>
#include <BRep_Tool.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <Poly_Triangulation.hxx>
#include <Quantity_Color.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <TDF_LabelSequence.hxx>
#include <TDocStd_Document.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <QFile>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The points are in model coordinates when collected and are overwritten with view coordinates
// before sorting; depth is set only then.
struct Triangle
{
    std::array<gp_Pnt, 3> p;
    QColor colour;
    double depth = 0.0;
};

// The view from above the corner at the inlet end on the side of wall 2: x along the unit to
// the right and away, z across to the left and away, y up; the third value grows away from the
// viewer.
gp_Pnt View(const gp_Pnt& p)
{
    // For example, 100 mm along x gives (86.6, 25, 50) and 100 mm along z gives (-86.6, 25, 50);
    // 100 mm up gives (0, 100, -30), so higher points count as nearer.
    const double a = 0.5;   // cos 60°
    const double b = 0.8660254037844386;
    return gp_Pnt(p.X() * b - p.Z() * b, p.Y() + (p.X() * a + p.Z() * a) * 0.5, p.X() * a + p.Z() * a - p.Y() * 0.3);
}

// Walks down from a label and appends the triangles of each part below it; `at` is the placement
// accumulated from the root to this label.
void Collect(const Handle(XCAFDoc_ShapeTool)& shapes, const Handle(XCAFDoc_ColorTool)& colours, const TDF_Label& label,
             const TopLoc_Location& at, std::vector<Triangle>& out)
{
    // A label that refers to no other shape stays its own ref.
    TDF_Label ref = label;
    XCAFDoc_ShapeTool::GetReferredShape(label, ref);
    if (XCAFDoc_ShapeTool::IsAssembly(ref)) {
        TDF_LabelSequence children;
        XCAFDoc_ShapeTool::GetComponents(ref, children);
        // OpenCASCADE sequences count from 1. A child's location is multiplied on the right, so it
        // applies before its parents' placement.
        for (int i = 1; i <= children.Length(); ++i)
            Collect(shapes, colours, children.Value(i), at * XCAFDoc_ShapeTool::GetLocation(children.Value(i)), out);
        return;
    }
    // This grey stays when the part has neither a general nor a surface colour.
    Quantity_Color c(0.7, 0.7, 0.7, Quantity_TOC_RGB);
    if (!colours->GetColor(ref, XCAFDoc_ColorGen, c))
        colours->GetColor(ref, XCAFDoc_ColorSurf, c);
    const QColor colour = QColor::fromRgbF(c.Red(), c.Green(), c.Blue());
    TopoDS_Shape shape = XCAFDoc_ShapeTool::GetShape(ref);
    // The mesh is stored in the shape's faces, where the loop below reads it: at most 5 mm linear
    // and 0.5 rad angular deflection.
    BRepMesh_IncrementalMesh(shape, 5.0, false, 0.5);
    for (TopExp_Explorer e(shape, TopAbs_FACE); e.More(); e.Next()) {
        const TopoDS_Face face = TopoDS::Face(e.Current());
        TopLoc_Location local;
        const Handle(Poly_Triangulation) mesh = BRep_Tool::Triangulation(face, local);
        if (mesh.IsNull())
            continue;
        // Mesh nodes are in the face's own coordinates, so its local location comes before the
        // part's placement.
        const gp_Trsf placement = (at * local).Transformation();
        for (int t = 1; t <= mesh->NbTriangles(); ++t) {
            int n1 = 0, n2 = 0, n3 = 0;
            mesh->Triangle(t).Get(n1, n2, n3);
            Triangle tri;
            tri.p = {mesh->Node(n1).Transformed(placement), mesh->Node(n2).Transformed(placement),
                     mesh->Node(n3).Transformed(placement)};
            tri.colour = colour;
            out.push_back(tri);
        }
    }
}

} // namespace

QImage StepModelPicture(const QString& path, int width, int height)
{
    Handle(TDocStd_Document) doc;
    Handle(XCAFApp_Application) app = XCAFApp_Application::GetApplication();
    app->NewDocument("MDTV-XCAF", doc);
    STEPCAFControl_Reader reader;
    reader.SetColorMode(true);
    if (reader.ReadFile(QFile::encodeName(path).constData()) != IFSelect_RetDone || !reader.Transfer(doc))
        return QImage();
    Handle(XCAFDoc_ShapeTool) shapes = XCAFDoc_DocumentTool::ShapeTool(doc->Main());
    Handle(XCAFDoc_ColorTool) colours = XCAFDoc_DocumentTool::ColorTool(doc->Main());
    // Free shapes are the roots no assembly uses; starting from other labels too would draw parts
    // twice or out of place.
    TDF_LabelSequence free;
    shapes->GetFreeShapes(free);
    std::vector<Triangle> triangles;
    for (int i = 1; i <= free.Length(); ++i)
        Collect(shapes, colours, free.Value(i), TopLoc_Location(), triangles);
    // The triangles hold their own copies of points and colours, so the document is no longer
    // needed.
    app->Close(doc);
    double minX = 1e300, maxX = -1e300, minY = 1e300, maxY = -1e300;
    for (Triangle& t : triangles) {
        double depth = 0.0;
        for (gp_Pnt& p : t.p) {
            p = View(p);
            minX = std::min(minX, p.X());
            maxX = std::max(maxX, p.X());
            minY = std::min(minY, p.Y());
            maxY = std::max(maxY, p.Y());
            depth += p.Z();
        }
        // The sum of the three corner depths orders triangles just as their mean would.
        t.depth = depth;
    }
    std::sort(triangles.begin(), triangles.end(), [](const Triangle& a, const Triangle& b) { return a.depth > b.depth; });
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(250, 250, 252));
    // The bounds still hold their starting values here, so no scale can be derived from them.
    if (triangles.empty())
        return image;
    // The tighter direction fills 90 % of the picture: a 2000 x 500 view in 1000 x 500 pixels
    // gives 0.9 x 0.5 = 0.45, so 900 x 225 pixels with margins of 50 and 137.5.
    const double scale = 0.9 * std::min(width / (maxX - minX), height / (maxY - minY));
    const double ox = (width - scale * (maxX - minX)) / 2.0;
    const double oy = (height - scale * (maxY - minY)) / 2.0;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Triangle& t : triangles) {
        // Image y grows downwards, so the height is subtracted to keep the model upright.
        QPolygonF polygon;
        for (const gp_Pnt& p : t.p)
            polygon << QPointF(ox + scale * (p.X() - minX), height - oy - scale * (p.Y() - minY));
        // Shade by how much the face turns to the light, above and to the left of the viewer.
        const gp_Vec u(t.p[0], t.p[1]);
        const gp_Vec v(t.p[0], t.p[2]);
        gp_Vec n = u.Crossed(v);
        const double length = n.Magnitude();
        // The absolute value makes the shade independent of the order of the corners; a triangle
        // without area gets a middle light instead of a division by zero.
        const double light = length > 0.0 ? std::abs(n.Dot(gp_Vec(-0.3, 0.8, -0.5).Normalized())) / length : 0.5;
        // Full light gives 100, the colour unchanged; none gives 170, the colour darkened by a
        // factor of 1.7.
        const QColor shaded = t.colour.darker(static_cast<int>(170 - 70 * light));
        painter.setPen(QPen(shaded, 0.3));
        painter.setBrush(shaded);
        painter.drawPolygon(polygon);
    }
    return image;
}
