/*
 * Builds fresh graphics from the points and settings on each call and keeps nothing, so a changed
 * property takes effect at the next call. Components picks the builder by kind, and both builders
 * share the arrow and setting helpers. The caller owns the result, which holds lines, closed
 * polylines and texts but no further dimension or leader, so a recursive walk over the parts comes
 * to an end.
 */
#include "platform/cad/CadDimensionGeometry.h"

#include <QLineF>

#include <algorithm>
#include <cmath>

namespace {

// A value that does not convert to a number gives the fallback; a stored 0 converts and is used.
double Setting(const CadEntity& e, const char* name, double fallback)
{
    bool ok = false;
    const double value = e.Properties().Value(QString::fromLatin1(name)).toDouble(&ok);
    return ok ? value : fallback;
}

// A closed arrowhead with its tip on `tip`, pointing away from `from`.
std::unique_ptr<CadEntity> Arrow(QPointF tip, QPointF from, double size)
{
    QLineF axis(tip, from);
    // Coinciding points give no direction to draw along, so there is no arrow.
    if (axis.length() <= 0.0)
        return nullptr;
    axis.setLength(size);
    const QPointF back = axis.p2();
    // A sixth of the length to each side: size 6 with the tip at (0, 0) and `from` at (10, 0) puts
    // the back corners at (6, 1) and (6, -1).
    const QPointF half = QPointF(-(back - tip).y(), (back - tip).x()) / 6.0;
    auto arrow = CadEntity::Polyline({tip, back + half, back - half}, true);
    arrow->Properties().Set(QStringLiteral("BrushStyle"), QStringLiteral("SOLID"));
    return arrow;
}

void AddArrow(std::vector<std::unique_ptr<CadEntity>>& out, QPointF tip, QPointF from, double size)
{
    if (auto arrow = Arrow(tip, from, size))
        out.push_back(std::move(arrow));
}

std::vector<std::unique_ptr<CadEntity>> LinearComponents(const CadEntity& d)
{
    const QPointF a = d.Points()[0];
    const QPointF b = d.Points()[1];
    const QPointF on = d.Points()[2];
    const bool vertical = std::abs(d.Rotation() - 90.0) < 1e-9;
    const double arrow = Setting(d, "$DIMASZ", CadDimensionGeometry::kDefaultArrowSize);
    const double gap = Setting(d, "$DIMGAP", CadDimensionGeometry::kDefaultGap);
    // Each measured point is projected onto the dimension line through the third point.
    // Horizontal, with (0, 0), (100, 20) and (50, 40), this gives (0, 40) and (100, 40), and the
    // default gap puts the text at (50, 40.625).
    const QPointF ea = vertical ? QPointF(on.x(), a.y()) : QPointF(a.x(), on.y());
    const QPointF eb = vertical ? QPointF(on.x(), b.y()) : QPointF(b.x(), on.y());
    std::vector<std::unique_ptr<CadEntity>> out;
    out.push_back(CadEntity::Line(a, ea));
    out.push_back(CadEntity::Line(b, eb));
    out.push_back(CadEntity::Line(ea, eb));
    AddArrow(out, ea, eb, arrow);
    AddArrow(out, eb, ea, arrow);
    const QPointF mid = (ea + eb) / 2.0;
    auto text = CadEntity::Text(CadDimensionGeometry::Text(d), vertical ? mid - QPointF(gap, 0.0) : mid + QPointF(0.0, gap),
                                d.Height(), vertical ? 90.0 : 0.0);
    text->SetAlign(CadEntity::HAlign::Centre, CadEntity::VAlign::Baseline);
    out.push_back(std::move(text));
    return out;
}

std::vector<std::unique_ptr<CadEntity>> LeaderComponents(const CadEntity& l)
{
    const auto& path = l.Points();
    std::vector<std::unique_ptr<CadEntity>> out;
    for (size_t i = 1; i < path.size(); ++i)
        out.push_back(CadEntity::Line(path[i - 1], path[i]));
    // The arrow sits at the first point. A path of one point has neither lines nor arrow, but can
    // still carry text.
    if (path.size() >= 2)
        AddArrow(out, path[0], path[1], Setting(l, "$DIMASZ", CadDimensionGeometry::kDefaultArrowSize));
    if (!path.empty() && !l.TextValue().isEmpty()) {
        // The text continues the path's last leg: right of its end, or left when the leg runs left.
        const double gap = Setting(l, "$DIMGAP", CadDimensionGeometry::kDefaultGap);
        const bool leftwards = path.size() >= 2 && path.back().x() < path[path.size() - 2].x();
        auto text = CadEntity::Text(l.TextValue(), path.back() + QPointF(leftwards ? -gap : gap, 0.0), l.Height());
        text->SetAlign(leftwards ? CadEntity::HAlign::Right : CadEntity::HAlign::Left, CadEntity::VAlign::Middle);
        out.push_back(std::move(text));
    }
    return out;
}

} // namespace

namespace CadDimensionGeometry {

QString Text(const CadEntity& d)
{
    const QString prefix = d.Properties().Text(QStringLiteral("$DIMPREFIX"));
    const auto shown = d.Properties().Item(QStringLiteral("$DIMVALUE"));
    // Only the span along the dimension's axis counts, not the distance between the points. Both
    // points must exist; Components checks this for its own calls.
    const QPointF span = d.Points()[1] - d.Points()[0];
    const double measured = std::abs(std::abs(d.Rotation() - 90.0) < 1e-9 ? span.y() : span.x());
    const double value = shown ? shown->toDouble() : measured;
    // Halves round away from zero: 1234.5 shows as 1235.
    return prefix + QString::number(std::round(value), 'f', 0);
}

std::vector<std::unique_ptr<CadEntity>> Components(const CadEntity& e)
{
    if (e.Kind() == CadEntityKind::Dimension && e.Points().size() >= 3)
        return LinearComponents(e);
    if (e.Kind() == CadEntityKind::Leader)
        return LeaderComponents(e);
    return {};
}

} // namespace CadDimensionGeometry
