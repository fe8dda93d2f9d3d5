/*
 * Turns infoOggettiCad records into CAD entities. DrawEntity checks the record's layer, sends
 * dimensions to DrawDimensionEntity, deals with leaders and texts, and gives the rest to
 * AddDoubleLine or Shape before it sets pen, hatch and section number. The context supplies the
 * vertical shift, the text heights, the lengths to leave out and the callbacks for messages and
 * offsets; the first dimension or leader may also write the document's text height into it. The
 * fields of a record change meaning with its Tipo, so each case has to be read on its own.
 */
#include "production/ProductionDrawingBuilder.h"

#include "platform/NumberUtil.h"
#include "platform/cad/CadDimensionStyle.h"
#include "platform/cad/CadTextMetrics.h"

#include <cmath>

namespace {

// The numbers are compared with infoOggettiCad::Tipo, so renumbering one would draw records that
// carry the old number as something else. A number outside the list ends in Shape's default and
// draws nothing.
enum EntityKind : int {
    kLine = 1, kRectangle = 2, kCircle = 3, kDimensionAuto = 4, kDimensionChain = 5, kDimensionVertical = 6,
    kDimensionPlaced = 7, kArcByRadius = 8, kHatchedRectangle = 9, kDoubleLine = 10, kLeader = 11,
    kDimensionPlain = 12, kEllipse = 13, kText = 14, kArcByAngles = 15, kArcByThreePoints = 16,
    kTurnedSquare = 17,
};

constexpr double kDashedPen = 2.0;
constexpr double kLinePenScale = 0.5;
constexpr double kRectanglePenScale = 0.2;
constexpr int kPenByLayer = -3;
constexpr int kSideRight = 2;
constexpr const char* kPanelDimensionLayer = "QUOTEPANNELLI";
constexpr double kDefaultTextHeight = 50.0;
constexpr int kEllipseSegments = 72;

double Degrees(double rad) { return rad * 180.0 / M_PI; }

// The centre of the circle through three points; false when they lie on a line.
bool CircleThrough(QPointF a, QPointF b, QPointF c, QPointF& centre)
{
    // Four times the signed area of the triangle, hence zero for points on a line. For (0,0),
    // (1,1), (2,0) it is -4 and the centre comes out at (1,0).
    const double d = 2 * (a.x() * (b.y() - c.y()) + b.x() * (c.y() - a.y()) + c.x() * (a.y() - b.y()));
    if (std::abs(d) < 1e-12)
        return false;
    const double a2 = a.x() * a.x() + a.y() * a.y();
    const double b2 = b.x() * b.x() + b.y() * b.y();
    const double c2 = c.x() * c.x() + c.y() * c.y();
    centre = QPointF((a2 * (b.y() - c.y()) + b2 * (c.y() - a.y()) + c2 * (a.y() - b.y())) / d,
                     (a2 * (c.x() - b.x()) + b2 * (a.x() - c.x()) + c2 * (b.x() - a.x())) / d);
    return true;
}

std::unique_ptr<CadEntity> ArcThroughThree(QPointF a, QPointF m, QPointF b)
{
    QPointF c;
    // Points on a line have no circle: the arc becomes the straight line from a to b, and m plays
    // no part.
    if (!CircleThrough(a, m, b, c))
        return CadEntity::Line(a, b);
    const double r = std::hypot(a.x() - c.x(), a.y() - c.y());
    double start = Degrees(std::atan2(a.y() - c.y(), a.x() - c.x()));
    double end = Degrees(std::atan2(b.y() - c.y(), b.x() - c.x()));
    // counter-clockwise from a to b must pass m; otherwise the arc runs from b to a
    const double mid = Degrees(std::atan2(m.y() - c.y(), m.x() - c.x()));
    // Differences of atan2 angles lie between -360 and 360; adding 720 keeps fmod's argument
    // positive, so the result is from 0 up to but not including 360.
    const auto ccw = [](double from, double to) { return std::fmod(to - from + 720.0, 360.0); };
    // With a at 0°, b at 90° and m at 180°, m is 180° on and b only 90°, so the ends change places
    // and the arc runs from 90° through 180° round to 0°.
    if (ccw(start, mid) > ccw(start, end))
        std::swap(start, end);
    return CadEntity::Arc(c, r, start, end);
}

// The arc of radius `radius` from a to b, its centre left of the way from a to b.
std::unique_ptr<CadEntity> ArcByRadius(QPointF a, QPointF b, double radius)
{
    const double chord = std::hypot(b.x() - a.x(), b.y() - a.y());
    // Two points further apart than the diameter cannot lie on the circle, and equal points give
    // no direction; both cases draw a line. This also keeps the square root below from a negative
    // argument and the division from a zero chord.
    if (chord <= 0.0 || std::abs(radius) * 2 < chord)
        return CadEntity::Line(a, b);
    const QPointF mid = (a + b) / 2.0;
    // The centre's distance from the middle of the chord. From (0,0) to (6,0) with radius 5 it is
    // 4, the left normal is (0,1) and the centre (3,4); the arc then takes the short way below the
    // chord. The sign of the radius does not matter.
    const double h = std::sqrt(radius * radius - chord * chord / 4);
    const QPointF left(-(b.y() - a.y()) / chord, (b.x() - a.x()) / chord);
    const QPointF c = mid + left * h;
    return CadEntity::Arc(c, std::abs(radius), Degrees(std::atan2(a.y() - c.y(), a.x() - c.x())),
                          Degrees(std::atan2(b.y() - c.y(), b.x() - c.x())));
}

// The square turned by 45° whose left corner is `left` and whose top corner is `top`: its
// corners on the horizontal and the vertical through its centre.
std::unique_ptr<CadEntity> TurnedSquare(QPointF left, QPointF top)
{
    // Left (0,5) and top (5,10) give the centre (5,5), right (10,5) and bottom (5,0): the other
    // two corners are the given ones mirrored in the centre.
    const QPointF centre(top.x(), left.y());
    const QPointF right(2.0 * centre.x() - left.x(), centre.y());
    const QPointF bottom(centre.x(), 2.0 * centre.y() - top.y());
    return CadEntity::Polyline({left, top, right, bottom}, true);
}

std::unique_ptr<CadEntity> EllipseInBox(QPointF a, QPointF b)
{
    const QPointF c = (a + b) / 2.0;
    const double rx = std::abs(b.x() - a.x()) / 2;
    const double ry = std::abs(b.y() - a.y()) / 2;
    std::vector<QPointF> points;
    // Steps of 5°, the last point at 355°; a point at 360° would repeat the first.
    for (int i = 0; i < kEllipseSegments; ++i) {
        const double t = 2 * M_PI * i / kEllipseSegments;
        points.emplace_back(c.x() + rx * std::cos(t), c.y() + ry * std::sin(t));
    }
    return CadEntity::Polyline(std::move(points), true);
}

} // namespace

ProductionDrawingBuilder::ProductionDrawingBuilder(CadDrawing& drawing, ProductionDrawingContext& context)
    : m_drawing(drawing), m_context(context)
{
}

// Without a report callback the message is dropped and drawing goes on.
void ProductionDrawingBuilder::Report(const QString& message) const
{
    if (m_context.report)
        m_context.report(message);
}

// A height of 0 means not yet chosen. The first call then fixes it at the view's height, and later
// calls keep it: fixed at 40, it stays 40 even when the view's height changes to 25.
double ProductionDrawingBuilder::DimensionTextHeight()
{
    if (m_context.documentTextHeight == 0.0)
        m_context.documentTextHeight = m_context.viewTextHeight;
    return m_context.documentTextHeight;
}

// The dimension methods leave out a length equal to one of the context's two profile lengths. The
// comparison is exact, so a length that differs by a fraction is still dimensioned.
bool ProductionDrawingBuilder::SkipsLength(double length) const
{
    return length == m_context.profileLengthA || length == m_context.profileLengthB;
}

CadEntity* ProductionDrawingBuilder::AddDimension(QPointF a, QPointF b, QPointF onLine, double rotation, double length,
                                                  double shown, const QString& layer, const QString& prefix)
{
    auto dimension = CadEntity::Dimension(a, b, onLine, rotation);
    CadProperties& p = dimension->Properties();
    CadDimensionStyle::Apply(p, DimensionTextHeight(), m_context.viewTextHeight);
    // Short dimensions get smaller text: at a view height of 50 the limit is 60, and a length of
    // 40 is written 36 high. This must follow Apply, which sets the style's own text height, and
    // precede SetHeight, which reads the result back.
    if (length < 1.2 * m_context.viewTextHeight)
        p.Set(QStringLiteral("$DIMTXT"), 0.9 * length);
    if (!prefix.isEmpty())
        p.Set(QStringLiteral("$DIMPREFIX"), prefix);
    dimension->SetHeight(p.Value(QStringLiteral("$DIMTXT")).toDouble());
    // A positive value replaces the measured length in the text. With 0 neither property is
    // written here.
    if (shown > 0.0) {
        const double value = RoundTo(0, shown);
        p.Set(QStringLiteral("$DIMVALUE"), value);
        p.Set(QStringLiteral("Info"), FormatMinDecimals(0, value));
    }
    const QString onLayer = layer.isEmpty() ? QString::fromLatin1(kDimensionLayer) : layer;
    CadEntity* added = m_drawing.AddOnLayer(onLayer, std::move(dimension));
    if (!added)
        Report(QStringLiteral("Layer %1 non trovato").arg(onLayer));
    return added;
}

CadEntity* ProductionDrawingBuilder::AddHorizontalDimension(double x1, double y1, double x2, double y2, double shown,
                                                            const QString& layer, const QString& prefix)
{
    const double length = std::abs(x1 - x2);
    if (SkipsLength(length))
        return nullptr;
    const double s = m_context.yShift;
    return AddDimension({x1, y1 + s}, {x2, y2 + s}, {x1, y1 + s + kTextLine}, 0.0, length, shown, layer, prefix);
}

CadEntity* ProductionDrawingBuilder::AddVerticalDimension(double x1, double y1, double x2, double y2, int side,
                                                          double shown, const QString& layer, const QString& prefix)
{
    const double length = std::abs(y1 - y2);
    if (length == 0.0 || SkipsLength(length))
        return nullptr;
    const double s = m_context.yShift;
    const double x = side == kSideRight ? x2 + 150.0 : x2 - 50.0;
    return AddDimension({x1 + 50.0, y1 + s}, {x2 + 50.0, y2 + s}, {x, y2 + s}, 90.0, length, shown, layer, prefix);
}

CadEntity* ProductionDrawingBuilder::AddPlacedDimension(double x1, double y1, double x2, double y2, int code,
                                                        double shown, const QString& layer, const QString& prefix)
{
    const double length = std::abs(x1 - x2);
    if (length == 0.0 || SkipsLength(length))
        return nullptr;
    const bool panelLayer = layer.compare(QLatin1String(kPanelDimensionLayer), Qt::CaseInsensitive) == 0;
    // While the upper line is drawn, panel dimensions that start below the upper deck are left
    // out: those of the chain above, and those of the chain below when y1 is over 0. A chain below
    // at y1 of 0 or less still appears.
    if (m_context.upperLine && panelLayer && (code == kChainAbove || (code == kChainBelow && y1 > 0.0)) &&
        y1 < m_context.upperDeckLevel)
        return nullptr;
    // Without a callback the offset is 0 and the points stay at their own height plus the shift.
    const auto offset = [&](int c, double y) { return m_context.dimensionOffset ? m_context.dimensionOffset(c, layer, y) : 0.0; };
    const double s = m_context.yShift;
    const double ya = y1 + s + offset(code, y1);
    const double yb = y2 + s + offset(code, y2);
    // For the chain below, taking the offset off again puts the line back at y2 plus the shift
    // when y1 equals y2: with both at 0, no shift and an offset of -200, the points lie at -200
    // and the line at 0. Other codes ask for a second offset, under their code plus 10, and add
    // it.
    const double line = code == kChainBelow ? yb - offset(kChainBelow, y1) : yb + offset(code + 10, y2);
    return AddDimension({x1, ya}, {x2, yb}, {x2, line}, 0.0, length, shown, layer, prefix);
}

CadEntity* ProductionDrawingBuilder::AddLeader(double x1, double y1, double x2, double y2, const QString& text,
                                               double arrowSize, int mode, const QString& layer)
{
    if (text.isEmpty())
        return nullptr;
    // The view's shift is added here, so callers pass heights without it. The leader goes up or
    // down from (x1, y1) to y2 first and then across to x2.
    const double s = m_context.yShift + kTextLine;
    auto leader = CadEntity::Leader({{x1, y1 + s}, {x1, y2 + s}, {x2, y2 + s}}, text);
    CadProperties& p = leader->Properties();
    // Apply comes first because the settings below overwrite parts of the style; the text height
    // is read back only after them.
    CadDimensionStyle::Apply(p, DimensionTextHeight(), m_context.viewTextHeight);
    p.Set(QStringLiteral("PenColor"), kPenByLayer);
    p.Set(QStringLiteral("$DIMASZ"), arrowSize);
    p.Set(QStringLiteral("$DIMTBST"), mode != 2 ? 1 : 0);
    p.Set(QStringLiteral("$DIMFIT"), 3);
    p.Set(QStringLiteral("$DIMSHO"), 1);
    p.Set(QStringLiteral("$DIMUNIT"), 0);
    if (mode == 1) {
        p.Set(QStringLiteral("$DIMBLK1"), 11.0);
        p.Set(QStringLiteral("$DIMBLK2"), 11.0);
        p.Set(QStringLiteral("$DIMALTZ"), 8.0);
        p.Set(QStringLiteral("$DIMTIH"), 1);
        p.Set(QStringLiteral("$DIMTIX"), 0);
        p.Set(QStringLiteral("$DIMTBSZ"), 0);
    }
    p.Set(QStringLiteral("$DIMCLRD"), static_cast<double>(kPenByLayer));
    p.Set(QStringLiteral("$DIMCLRE"), static_cast<double>(kPenByLayer));
    p.Set(QStringLiteral("$DIMVALUE"), text);
    p.Set(QStringLiteral("Info"), text);
    leader->SetHeight(p.Value(QStringLiteral("$DIMTXT")).toDouble());
    const QString onLayer = layer.isEmpty() ? QString::fromLatin1(kDimensionLayer) : layer;
    if (!m_drawing.Layer(onLayer)) {
        // The leader is still drawn, on the drawing's first layer.
        Report(QStringLiteral("Problema con layer %1").arg(layer));
        return m_drawing.Add(std::move(leader));
    }
    return m_drawing.AddOnLayer(onLayer, std::move(leader));
}

CadEntity* ProductionDrawingBuilder::AddDoubleLine(double x1, double y1, double x2, double y2, double width,
                                                   const QString& layer)
{
    const QString onLayer = layer.isEmpty() ? QStringLiteral("0") : layer;
    // Checked before anything is made: the loop below uses the lines returned by AddOnLayer
    // without testing them, which relies on the layer being there.
    if (!m_drawing.Layer(onLayer)) {
        Report(QStringLiteral("Layer %1 non trovato").arg(onLayer));
        return nullptr;
    }
    std::unique_ptr<CadEntity> a;
    std::unique_ptr<CadEntity> b;
    // The given points are the axis: a vertical double line at x 100 with width 40 has its lines
    // at 80 and 120. A slanting one is not drawn and gives no message.
    const double h = width / 2.0;
    if (x1 == x2) {
        a = CadEntity::Line({x1 - h, y1}, {x1 - h, y2});
        b = CadEntity::Line({x1 + h, y1}, {x1 + h, y2});
    } else if (y1 == y2) {
        a = CadEntity::Line({x1, y1 - h}, {x2, y1 - h});
        b = CadEntity::Line({x1, y1 + h}, {x2, y1 + h});
    } else {
        return nullptr;
    }
    // The block is made from the whole selection, so anything selected earlier would end up in it.
    // The selection is emptied again afterwards, and an earlier selection is not restored.
    m_drawing.ClearSelection();
    for (auto* line : {m_drawing.AddOnLayer(onLayer, std::move(a)), m_drawing.AddOnLayer(onLayer, std::move(b))}) {
        SetGraphicPenColor(line, kPenByLayer);
        m_drawing.Select(line->Id());
    }
    // The name is built from the end points rounded to whole units: (0,0) to (1000,0) gives
    // "dblline0010000".
    const QString name = QString::asprintf("dblline%.0f%.0f%.0f%.0f", x1, y1, x2, y2);
    CadEntity* block = m_drawing.CreateBlockFromSelection(name);
    m_drawing.ClearSelection();
    if (block)
        block->SetLayer(onLayer);
    return block;
}

void ProductionDrawingBuilder::SetGraphicPenColor(CadEntity* graphic, const QVariant& value)
{
    if (graphic)
        graphic->Properties().Set(QStringLiteral("PenColor"), value);
}

// Other codes go into the name as they are: 31 gives "ANSI31".
QString ProductionDrawingBuilder::HatchPattern(int code)
{
    switch (code) {
    case 9000: return QStringLiteral("HONEY");
    case 9001: return QStringLiteral("HONEYCOMB");
    case 9002: return QStringLiteral("HBONE");
    default: return QStringLiteral("ANSI%1").arg(code);
    }
}

CadEntity* ProductionDrawingBuilder::Shape(const infoOggettiCad& e, double dx, double s)
{
    // Coord1 and Coord2 hold the x values, Coord3 and Coord4 the y values. The shift s already
    // contains the context's yShift, unlike the dy handed to the dimensions.
    const QPointF a(e.Coord1 + dx, e.Coord3 + s);
    const QPointF b(e.Coord2 + dx, e.Coord4 + s);
    const QString layer = e.Testo.isEmpty() ? QString::fromLatin1(kDefaultLayer) : e.Testo;
    std::unique_ptr<CadEntity> shape;
    switch (e.Tipo) {
    case kLine: shape = CadEntity::Line(a, b); break;
    case kRectangle:
    case kHatchedRectangle: {
        // Here Coord2 is a width and not an x: Coord1 100, Coord2 50, Coord3 0 and Coord4 80 span
        // (100,0) to (150,80).
        const QPointF far(e.Coord1 + e.Coord2 + dx, e.Coord4 + s);
        shape = e.Tipo == kRectangle ? CadEntity::Rectangle(a, far)
                                     : CadEntity::Hatch({a, {far.x(), a.y()}, far, {a.x(), far.y()}}, QString(), 1.0);
        break;
    }
    // The second point lies on the circle and only gives the radius; the arc by angles below does
    // the same.
    case kCircle: shape = CadEntity::Circle(a, std::hypot(b.x() - a.x(), b.y() - a.y())); break;
    // The heights are crossed: the arc starts at Coord4 and ends at Coord3. Swapping them would
    // change the side on which ArcByRadius puts the centre. The turned square crosses them too.
    case kArcByRadius: shape = ArcByRadius({e.Coord1 + dx, e.Coord4 + s}, {e.Coord2 + dx, e.Coord3 + s}, e.Valore5); break;
    case kEllipse: shape = EllipseInBox(a, b); break;
    case kArcByAngles: shape = CadEntity::Arc(a, std::hypot(b.x() - a.x(), b.y() - a.y()), e.Valore2, e.Valore3); break;
    case kArcByThreePoints: shape = ArcThroughThree(a, {e.Valore2 + dx, e.Valore3 + s}, b); break;
    case kTurnedSquare: shape = TurnedSquare({e.Coord1 + dx, e.Coord4 + s}, {e.Coord2 + dx, e.Coord3 + s}); break;
    default: return nullptr;
    }
    CadEntity* added = m_drawing.AddOnLayer(layer, std::move(shape));
    if (!added)
        Report(QStringLiteral("Layer %1 non trovato").arg(layer));
    return added;
}

void ProductionDrawingBuilder::DrawDimensionEntity(const infoOggettiCad& e, double dx, double dy)
{
    const double x1 = e.Coord1 + dx;
    const double x2 = e.Coord2 + dx;
    const double y1 = e.Coord4 + dy;   // dimensions take (x1, y2) and (x2, y1)
    const double y2 = e.Coord3 + dy;
    const int code = static_cast<int>(e.Valore1);
    // The dimension methods return null for a length they leave out, hence the test. The number
    // ties the entity to its section, as at the end of DrawEntity.
    const auto tag = [&](CadEntity* made) {
        if (made)
            made->Properties().Set(QStringLiteral("IDSECTION"), static_cast<int>(e.Num4));
    };
    switch (e.Tipo) {
    case kDimensionAuto:
        // Equal x values mean a vertical dimension, for which the code is the side; otherwise the
        // same code picks the chain.
        tag(e.Coord1 == e.Coord2 ? AddVerticalDimension(x1, y1, x2, y2, code, e.Valore2, e.Testo, e.Testo2)
                                 : AddPlacedDimension(x1, y1, x2, y2, code, e.Valore2, e.Testo, e.Testo2));
        break;
    case kDimensionVertical: tag(AddVerticalDimension(x1, y1, x2, y2, code, e.Valore2, e.Testo, e.Testo2)); break;
    case kDimensionPlaced: tag(AddPlacedDimension(x1, y1, x2, y2, code, e.Valore2, e.Testo, e.Testo2)); break;
    case kDimensionPlain: tag(AddHorizontalDimension(x1, y1, x2, y2, e.Valore2, e.Testo, e.Testo2)); break;
    case kDimensionChain:
        // At x1: from y2 to y1, from the level in x2 to y1 and, when y2 differs from value5,
        // from y2 to the level value5.
        tag(AddVerticalDimension(x1, e.Coord4 + dy, x1, e.Coord3 + dy, code, e.Valore2, e.Testo, e.Testo2));
        // Coord2 is a height here and so moves with dy, not dx. With Coord4 0, Coord3 2000, Coord2
        // 300 and Valore5 100 the three dimensions run 0 to 2000, 300 to 2000 and 0 to 100,
        // showing Valore2, Valore3 and Valore4 in turn.
        tag(AddVerticalDimension(x1, e.Coord2 + dy, x1, e.Coord3 + dy, code, e.Valore3, e.Testo, e.Testo2));
        if (e.Coord4 != e.Valore5)
            tag(AddVerticalDimension(x1, e.Coord4 + dy, x1, e.Valore5 + dy, code, e.Valore4, e.Testo, e.Testo2));
        break;
    default: break;
    }
}

// Returns the entity for shapes and double lines only. Dimensions, leaders and texts give null
// even when they were drawn, so callers cannot take null as a failure.
CadEntity* ProductionDrawingBuilder::DrawEntity(const infoOggettiCad& e, double dx, double dy)
{
    const QString layer = e.Testo.isEmpty() ? QString::fromLatin1(kDefaultLayer) : e.Testo;
    // Holds for every kind, also for those drawn on a fixed layer: a text or double line naming an
    // unknown layer is not drawn.
    if (!m_drawing.Layer(layer)) {
        Report(QStringLiteral("Layer %1 non trovato").arg(layer));
        return nullptr;
    }
    // For shapes, double lines and texts. Dimensions and leaders are given dy alone, because their
    // methods add yShift themselves and it would otherwise count twice.
    const double s = dy + m_context.yShift;
    switch (e.Tipo) {
    case kDimensionAuto:
    case kDimensionChain:
    case kDimensionVertical:
    case kDimensionPlaced:
    case kDimensionPlain:
        DrawDimensionEntity(e, dx, dy);
        return nullptr;
    case kLeader:
        AddLeader(e.Coord1 + dx, e.Coord4 + dy, e.Coord2 + dx, e.Coord3 + dy, e.Testo1, e.Valore1,
                  static_cast<short>(e.Valore2), e.Testo);
        return nullptr;
    case kText: {
        // Placed like the drawing's texts: at (x1, y2), x2 the height when given, on the layer
        // "quote" in Arial, whatever layer the entity names. A text the font cannot show is
        // left out and reported.
        if (const QString missing = CadTextMetrics::MissingCharacters(e.Testo1); !missing.isEmpty()) {
            Report(QStringLiteral("Il testo \"%1\" contiene caratteri che il font non ha: %2").arg(e.Testo1, missing));
            return nullptr;
        }
        auto text = CadEntity::Text(e.Testo1, {e.Coord1 + dx, e.Coord4 + s}, e.Coord2 > 0.0 ? e.Coord2 : kDefaultTextHeight);
        text->Properties().Set(QStringLiteral("TextFont"), QStringLiteral("Arial"));
        if (!m_drawing.AddOnLayer(QString::fromLatin1(kDimensionLayer), std::move(text)))
            Report(QStringLiteral("Layer %1 non trovato").arg(QString::fromLatin1(kDimensionLayer)));
        return nullptr;
    }
    default: break;
    }
    CadEntity* graphic = nullptr;
    if (e.Tipo == kDoubleLine) {
        // The axis is raised by half the width, so a horizontal double line stands on its given
        // height: at height 0 with width 40 the axis is at 20 and the lines are at 0 and 40.
        graphic = AddDoubleLine(e.Coord1 + dx, e.Coord3 + s + e.Valore1 / 2, e.Coord2 + dx, e.Coord4 + s + e.Valore1 / 2,
                                e.Valore1, QString::fromLatin1(kDefaultLayer));
        if (graphic) {
            graphic->Properties().Set(QStringLiteral("$DLINECS"), 1);
            graphic->Properties().Set(QStringLiteral("$DLINECE"), 1);
        }
    } else {
        graphic = Shape(e, dx, s);
    }
    if (!graphic)
        return nullptr;
    // Valore1 is read by kind: the width of a double line, the pen of a line or rectangle, the
    // pattern code of a hatch. The test on the kind keeps a double line of width 2 from becoming
    // dashed.
    const bool penShape = e.Tipo == kLine || e.Tipo == kRectangle || e.Tipo == kHatchedRectangle;
    const bool dashed = penShape && e.Valore1 == kDashedPen;
    if (dashed) {
        graphic->Properties().Set(QStringLiteral("PENSTYLE"), QStringLiteral("DASHED"));
        // A positive Valore2 is the dash scale; otherwise a line takes 0.5 and the rectangles 0.2.
        graphic->Properties().Set(QStringLiteral("PENSCALE"),
                                  e.Valore2 > 0.0 ? e.Valore2 : (e.Tipo == kLine ? kLinePenScale : kRectanglePenScale));
    }
    if (e.Tipo == kHatchedRectangle) {
        const QString pattern = HatchPattern(static_cast<int>(e.Valore1));
        graphic->Properties().Set(QStringLiteral("BrushStyle"), pattern);
        // HBONE has a fixed scale; the other patterns follow the context's hatch width, 35 giving
        // 5.
        graphic->Properties().Set(QStringLiteral("BrushScale"), pattern == QLatin1String("HBONE") ? 5.0 : m_context.hatchWidth / 7.0);
    }
    SetGraphicPenColor(graphic, kPenByLayer);
    // A dashed line is the one kind whose pen width is left as it was; dashed rectangles still get
    // the layer's.
    if (!(e.Tipo == kLine && dashed))
        graphic->Properties().Set(QStringLiteral("PenWidth"), kPenByLayer);
    graphic->Properties().Set(QStringLiteral("IDSECTION"), static_cast<int>(e.Num4));
    return graphic;
}
