/*
 * Draws a drawing onto a QPainter and works out the map that fits a box into a target rectangle.
 * Paint walks the graphics in drawing order, so later ones cover earlier ones, and hands each to
 * Painter::Entity, which sets transform, pen and brush and then draws it or recurses into block
 * parts, dimension parts or group children. Two things travel down the recursion: the map from the
 * graphic's coordinates to the drawing's, and an inherited colour, where an invalid QColor means
 * none.
 */
#include "platform/cad/CadRenderer.h"

#include "platform/cad/CadDimensionGeometry.h"
#include "platform/cad/CadHatchPatterns.h"
#include "platform/cad/CadTextMetrics.h"

#include <QFont>
#include <QPainterPath>

#include <cmath>

namespace {

constexpr int kMaxBlockDepth = 16;
constexpr double kFontUnitsPerEm = 2048.0;
constexpr double kFontCapHeight = 1409.0;   // Liberation Sans, OS/2 table
constexpr int kMaxHatchLines = 4000;        // per family: a finer pattern is drawn solid

class Painter
{
public:
    Painter(QPainter& p, const CadDrawing& d, const QTransform& world, const std::set<int>& highlighted)
        : m_p(p), m_drawing(d), m_world(world), m_highlighted(highlighted)
    {
    }

    void Entity(const CadEntity& e, const QTransform& map, const QColor& inherited, int depth);

private:
    QColor ColourOf(const CadEntity& e, const QColor& inherited) const;
    void SetPen(const CadEntity& e, const QColor& colour);
    void Text(const CadEntity& e, const QTransform& map, const QColor& colour);
    void Hatch(const CadEntity& e, const QTransform& map, const QColor& colour);
    void Insert(const CadEntity& e, const QTransform& map, const QColor& colour, int depth);

    QPainter& m_p;
    const CadDrawing& m_drawing;
    const QTransform m_world;
    const std::set<int>& m_highlighted;
};

// Highlighting wins over an inherited colour, and that over the layer's. A graphic on an unknown
// layer is drawn as colour 7.
QColor Painter::ColourOf(const CadEntity& e, const QColor& inherited) const
{
    if (m_highlighted.count(e.Id()))
        return CadRenderer::kHighlight;
    if (inherited.isValid())
        return inherited;
    const CadLayer* layer = m_drawing.Layer(e.Layer());
    return CadRenderer::LayerColour(layer ? layer->colour : 7);
}

void Painter::SetPen(const CadEntity& e, const QColor& colour)
{
    // A cosmetic pen keeps its width on the device whatever the transform, so lines do not thicken
    // with the zoom.
    QPen pen(colour, 0.0);
    pen.setCosmetic(true);
    const CadLayer* layer = m_drawing.Layer(e.Layer());
    const bool dashed = e.Properties().Text(QStringLiteral("PENSTYLE")).compare(QLatin1String("DASHED"), Qt::CaseInsensitive) == 0 ||
                        (layer && layer->lineType == QLatin1String("DASHED"));
    if (dashed)
        pen.setStyle(Qt::DashLine);
    m_p.setPen(pen);
    m_p.setBrush(Qt::NoBrush);
}

void Painter::Entity(const CadEntity& e, const QTransform& map, const QColor& inherited, int depth)
{
    // Only top-level graphics and the children of top-level groups, which keep depth 0, are hidden
    // by their layer; the parts of a block follow the layer of the reference.
    if (depth == 0) {
        const CadLayer* layer = m_drawing.Layer(e.Layer());
        if (layer && layer->hidden)
            return;
    }
    const QColor colour = ColourOf(e, inherited);
    m_p.setTransform(map * m_world);
    SetPen(e, colour);
    const auto& pts = e.Points();
    switch (e.Kind()) {
    case CadEntityKind::Line:
        m_p.drawLine(pts[0], pts[1]);
        break;
    case CadEntityKind::Polyline:
        if (e.Properties().Text(QStringLiteral("BrushStyle")) == QLatin1String("SOLID"))
            m_p.setBrush(colour);
        if (e.Closed())
            m_p.drawPolygon(pts.data(), static_cast<int>(pts.size()));
        else
            m_p.drawPolyline(pts.data(), static_cast<int>(pts.size()));
        break;
    case CadEntityKind::Circle:
        m_p.drawEllipse(pts[0], e.Radius(), e.Radius());
        break;
    case CadEntityKind::Arc: {
        QPainterPath path;
        const QRectF box(pts[0] - QPointF(e.Radius(), e.Radius()), QSizeF(2 * e.Radius(), 2 * e.Radius()));
        // An arc from 350 to 10 gives fmod(-340, 360) = -340 and so a sweep of 20; equal angles
        // give a full turn.
        double sweep = std::fmod(e.EndAngle() - e.StartAngle(), 360.0);
        if (sweep <= 0.0)
            sweep += 360.0;
        // QPainterPath angles run clockwise on a y-down device; the world map flips y.
        path.arcMoveTo(box, -e.StartAngle());
        path.arcTo(box, -e.StartAngle(), -sweep);
        m_p.drawPath(path);
        break;
    }
    case CadEntityKind::Text:
        Text(e, map, colour);
        break;
    case CadEntityKind::Hatch:
        Hatch(e, map, colour);
        break;
    case CadEntityKind::Insert:
        // Passes down the highlight or the colour inherited from above, not this reference's own
        // layer colour, so parts that get neither take the colour of their own layers.
        Insert(e, map, colour.isValid() && m_highlighted.count(e.Id()) ? colour : inherited, depth);
        break;
    case CadEntityKind::Dimension:
    case CadEntityKind::Leader:
        for (const auto& part : CadDimensionGeometry::Components(e))
            Entity(*part, map, colour, depth + 1);
        break;
    case CadEntityKind::Group:
        for (const auto& child : e.Children())
            Entity(*child, map, m_highlighted.count(e.Id()) ? colour : inherited, depth);
        break;
    }
}

// Text is drawn in a local frame at its box origin with y turned down again, so the glyphs
// stand upright whatever the world map's y direction.
void Painter::Text(const CadEntity& e, const QTransform& map, const QColor& colour)
{
    if (e.Height() <= 0.0 || e.TextValue().isEmpty())
        return;
    QFont font(QString::fromLatin1(CadTextMetrics::kFontFamily));
    font.setPixelSize(1000);
    font.setHintingPreference(QFont::PreferNoHinting);
    // The height is that of a capital: for height 2.5 the em is 2.5 * 2048 / 1409 = 3.634 units,
    // so one of the 1000 font pixels is 0.003634 units.
    const double scale = e.Height() * kFontUnitsPerEm / kFontCapHeight / 1000.0;
    // These calls act on a point in reverse order: it is scaled, shifted to the box origin, turned
    // about the alignment point and then moved to it.
    QTransform local;
    local.translate(e.Points().front().x(), e.Points().front().y());
    local.rotate(e.Rotation());
    const QPointF origin = CadTextMetrics::BoxOrigin(e);
    local.translate(origin.x(), origin.y());
    local.scale(scale, -scale);
    m_p.setTransform(local * map * m_world);
    m_p.setFont(font);
    m_p.setPen(colour);
    m_p.drawText(QPointF(0.0, 0.0), e.TextValue());
}

void Painter::Hatch(const CadEntity& e, const QTransform& map, const QColor& colour)
{
    const auto& pts = e.Points();
    QPainterPath boundary;
    boundary.addPolygon(QPolygonF(QList<QPointF>(pts.begin(), pts.end())));
    boundary.closeSubpath();
    const QString pattern = e.Properties().Text(QStringLiteral("BrushStyle"));
    if (CadHatchPatterns::IsSolid(pattern)) {
        m_p.fillPath(boundary, colour);
        return;
    }
    const double scale = std::max(1e-6, e.Properties().Value(QStringLiteral("BrushScale"), 1.0).toDouble());
    const QRectF box = boundary.boundingRect();
    // Lines through the box centre that reach one diagonal each way cover the box at any angle.
    const double reach = std::hypot(box.width(), box.height());
    m_p.save();
    m_p.setClipPath(boundary, Qt::IntersectClip);
    for (const CadPatternLine& line : CadHatchPatterns::Lines(pattern)) {
        const double spacing = std::abs(line.offset.y()) * scale;
        if (spacing <= 0.0)
            continue;
        // A 300 by 400 boundary has a reach of 500; ANSI31 at scale 1 is spaced 3.175 and gives
        // 157 + 1 = 158 lines on each side of the middle one. At scale 0.01 the count is 15749,
        // above the limit, and the boundary is filled.
        const int count = static_cast<int>(reach / spacing) + 1;
        if (count > kMaxHatchLines) {
            m_p.fillPath(boundary, colour);
            break;
        }
        const double rad = line.angle * M_PI / 180.0;
        const QPointF along(std::cos(rad), std::sin(rad));
        const QPointF across(-along.y(), along.x());
        const QPointF centre = box.center();
        for (int i = -count; i <= count; ++i) {
            const QPointF base = centre + across * (i * spacing);
            m_p.drawLine(base - along * reach, base + along * reach);
        }
    }
    // Dropping the clip before the outline keeps the outline from being cut along the boundary.
    m_p.restore();
    m_p.setTransform(map * m_world);
    SetPen(e, colour);
    m_p.drawPolygon(pts.data(), static_cast<int>(pts.size()));
}

void Painter::Insert(const CadEntity& e, const QTransform& map, const QColor& colour, int depth)
{
    const CadBlock* block = m_drawing.Block(e.BlockName());
    // The depth limit ends the recursion when a block contains a reference to itself, directly or
    // through another block.
    if (!block || depth >= kMaxBlockDepth)
        return;
    const QTransform inner = CadDrawing::InsertMap(e, *block) * map;
    for (const auto& part : block->entities)
        Entity(*part, inner, colour, depth + 1);
}

} // namespace

namespace CadRenderer {

QTransform FitTransform(const CadExtents& box, const QRectF& target, double margin, double zoom, const QPointF* centre)
{
    const QRectF inner = target.adjusted(margin, margin, -margin, -margin);
    // An empty box, or a margin that eats up the target, gives scale 1 with the origin at the
    // target's centre and y up.
    if (box.IsEmpty() || inner.width() <= 0.0 || inner.height() <= 0.0)
        return QTransform::fromTranslate(target.center().x(), target.center().y()).scale(1.0, -1.0);
    // A horizontal line has height 0; the floor avoids a division by zero and lets the width
    // decide the scale.
    const double w = std::max(box.Width(), 1e-6);
    const double h = std::max(box.Height(), 1e-6);
    // A 200 by 100 box in an inner area of 400 by 300 gets min(2, 3) * zoom, which is 2 at zoom 1.
    const double scale = std::min(inner.width() / w, inner.height() / h) * zoom;
    const QPointF middle = centre ? *centre : box.Centre();
    QTransform map;
    map.translate(inner.center().x(), inner.center().y());
    map.scale(scale, -scale);
    map.translate(-middle.x(), -middle.y());
    return map;
}

void Paint(QPainter& painter, const CadDrawing& drawing, const QTransform& worldToDevice, const std::set<int>& highlighted)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    Painter p(painter, drawing, worldToDevice, highlighted);
    for (const auto& e : drawing.Entities())
        p.Entity(*e, QTransform(), QColor(), 0);
    painter.restore();
}

QColor LayerColour(int colourIndex)
{
    switch (colourIndex) {
    case 1: return QColor(200, 0, 0);
    case 2: return QColor(160, 140, 0);
    case 3: return QColor(0, 140, 0);
    case 4: return QColor(0, 140, 160);
    case 5: return QColor(0, 0, 200);
    case 6: return QColor(160, 0, 160);
    case 8: return QColor(110, 110, 110);
    case 9: return QColor(170, 170, 170);
    // Colour 7 has no case of its own and comes out black like an unknown index.
    default: return QColor(0, 0, 0);
    }
}

} // namespace CadRenderer
