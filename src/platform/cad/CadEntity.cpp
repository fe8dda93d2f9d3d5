/*
 * Builds each kind of graphic through a static factory and changes its geometry under an affine
 * map. The factories fill one shared set of fields, so what m_points, m_radius or m_rotation mean
 * depends on m_kind. Transform applies the map to the graphic's own geometry and then to the
 * children, which lie in the same coordinates as their parent. Steps that need the old centre or
 * radius must come before the points and lengths are changed.
 */
#include "platform/cad/CadEntity.h"

#include <QLineF>

#include <cmath>

namespace {

constexpr double kDegPerRad = 180.0 / M_PI;

// The result lies in -180..180 degrees, so a direction of 270 comes back as -90.
double AngleOf(QPointF from, QPointF to) { return std::atan2(to.y() - from.y(), to.x() - from.x()) * kDegPerRad; }

QPointF PointAt(QPointF centre, double radius, double deg)
{
    const double rad = deg / kDegPerRad;
    return centre + QPointF(radius * std::cos(rad), radius * std::sin(rad));
}

// A reflection swaps the side of the text box that lies on the alignment point.
CadEntity::HAlign Swapped(CadEntity::HAlign a)
{
    if (a == CadEntity::HAlign::Left)
        return CadEntity::HAlign::Right;
    if (a == CadEntity::HAlign::Right)
        return CadEntity::HAlign::Left;
    return a;
}

CadEntity::VAlign Swapped(CadEntity::VAlign a)
{
    if (a == CadEntity::VAlign::Top)
        return CadEntity::VAlign::Baseline;
    if (a == CadEntity::VAlign::Baseline || a == CadEntity::VAlign::Bottom)
        return CadEntity::VAlign::Top;
    return a;
}

} // namespace

std::unique_ptr<CadEntity> CadEntity::Line(QPointF a, QPointF b)
{
    std::unique_ptr<CadEntity> e(new CadEntity(CadEntityKind::Line));
    e->m_points = {a, b};
    return e;
}

std::unique_ptr<CadEntity> CadEntity::Polyline(std::vector<QPointF> vertices, bool closed)
{
    std::unique_ptr<CadEntity> e(new CadEntity(CadEntityKind::Polyline));
    e->m_points = std::move(vertices);
    e->m_closed = closed;
    return e;
}

std::unique_ptr<CadEntity> CadEntity::Rectangle(QPointF a, QPointF b)
{
    return Polyline({a, QPointF(b.x(), a.y()), b, QPointF(a.x(), b.y())}, true);
}

std::unique_ptr<CadEntity> CadEntity::Circle(QPointF centre, double radius)
{
    std::unique_ptr<CadEntity> e(new CadEntity(CadEntityKind::Circle));
    e->m_points = {centre};
    e->m_radius = radius;
    return e;
}

std::unique_ptr<CadEntity> CadEntity::Arc(QPointF centre, double radius, double startDeg, double endDeg)
{
    auto e = Circle(centre, radius);
    e->m_kind = CadEntityKind::Arc;
    e->m_startAngle = startDeg;
    e->m_endAngle = endDeg;
    return e;
}

std::unique_ptr<CadEntity> CadEntity::Text(const QString& text, QPointF at, double height, double rotationDeg)
{
    std::unique_ptr<CadEntity> e(new CadEntity(CadEntityKind::Text));
    e->m_points = {at};
    e->m_text = text;
    e->m_height = height;
    e->m_rotation = rotationDeg;
    // The text is held twice, in m_text and in the property Info; SetTextValue writes both.
    e->m_properties.Set(QStringLiteral("Info"), text);
    return e;
}

std::unique_ptr<CadEntity> CadEntity::Insert(const QString& block, QPointF at, QPointF scale, double rotationDeg)
{
    std::unique_ptr<CadEntity> e(new CadEntity(CadEntityKind::Insert));
    e->m_points = {at};
    e->m_blockName = block;
    e->m_scale = scale;
    e->m_rotation = rotationDeg;
    e->m_properties.Set(QStringLiteral("M_ObjectType"), QStringLiteral("Block insertion"));
    return e;
}

std::unique_ptr<CadEntity> CadEntity::Hatch(std::vector<QPointF> boundary, const QString& pattern, double scale)
{
    std::unique_ptr<CadEntity> e(new CadEntity(CadEntityKind::Hatch));
    e->m_points = std::move(boundary);
    e->m_closed = true;
    // Pattern and scale live only in the properties, where the renderer looks them up under these
    // names.
    e->m_properties.Set(QStringLiteral("BrushStyle"), pattern);
    e->m_properties.Set(QStringLiteral("BrushScale"), scale);
    return e;
}

std::unique_ptr<CadEntity> CadEntity::Dimension(QPointF a, QPointF b, QPointF onLine, double rotationDeg)
{
    std::unique_ptr<CadEntity> e(new CadEntity(CadEntityKind::Dimension));
    e->m_className = QStringLiteral("TCW25DimLin");
    // The point on the dimension line is kept where the line meets the second extension line,
    // the point a DXF file stores.
    const bool vertical = std::abs(rotationDeg - 90.0) < 1e-9;
    // With a = (0, 0), b = (100, 50) and onLine = (30, 80), rotation 0 keeps (100, 80) and
    // rotation 90 keeps (30, 50).
    e->m_points = {a, b, vertical ? QPointF(onLine.x(), b.y()) : QPointF(b.x(), onLine.y())};
    e->m_rotation = rotationDeg;
    return e;
}

std::unique_ptr<CadEntity> CadEntity::Leader(std::vector<QPointF> path, const QString& text)
{
    std::unique_ptr<CadEntity> e(new CadEntity(CadEntityKind::Leader));
    e->m_className = QStringLiteral("TCW25DimLead");
    e->m_points = std::move(path);
    e->m_text = text;
    return e;
}

std::unique_ptr<CadEntity> CadEntity::Group()
{
    return std::unique_ptr<CadEntity>(new CadEntity(CadEntityKind::Group));
}

// m_id is not in the list, so a copy has id 0 until a drawing gives it one. A new field has to be
// added here by hand or copies lose it. Children are cloned one by one, which copies nested groups
// as well.
CadEntity::CadEntity(const CadEntity& other)
    : m_kind(other.m_kind), m_className(other.m_className), m_layer(other.m_layer), m_points(other.m_points),
      m_radius(other.m_radius), m_startAngle(other.m_startAngle), m_endAngle(other.m_endAngle),
      m_closed(other.m_closed), m_text(other.m_text), m_height(other.m_height), m_rotation(other.m_rotation),
      m_hAlign(other.m_hAlign), m_vAlign(other.m_vAlign), m_blockName(other.m_blockName), m_scale(other.m_scale),
      m_properties(other.m_properties)
{
    for (const auto& child : other.m_children)
        m_children.push_back(child->Clone());
}

void CadEntity::SetTextValue(const QString& text)
{
    m_text = text;
    if (m_kind == CadEntityKind::Text)
        m_properties.Set(QStringLiteral("Info"), text);
}

void CadEntity::SetAlign(HAlign h, VAlign v)
{
    m_hAlign = h;
    m_vAlign = v;
}

// The child must not be null, as Transform and the copy constructor dereference it. The returned
// pointer survives growth of the list, which moves only the unique_ptrs.
CadEntity* CadEntity::AddChild(std::unique_ptr<CadEntity> child)
{
    m_children.push_back(std::move(child));
    return m_children.back().get();
}

std::vector<std::unique_ptr<CadEntity>> CadEntity::TakeChildren() { return std::exchange(m_children, {}); }

void CadEntity::Move(double dx, double dy) { Transform(QTransform::fromTranslate(dx, dy)); }

void CadEntity::Transform(const QTransform& map)
{
    TransformOwnGeometry(map);
    for (auto& child : m_children)
        child->Transform(map);
}

void CadEntity::TransformOwnGeometry(const QTransform& map)
{
    const double det = map.m11() * map.m22() - map.m12() * map.m21();
    const bool reflects = det < 0.0;
    // An even scale by 2 has determinant 4 and gives a factor of 2; a pure shift or mirror gives 1
    // and leaves lengths alone.
    const double lengthFactor = std::sqrt(std::abs(det));
    if (m_kind == CadEntityKind::Arc) {
        const QPointF centre = m_points.front();
        // The end points are mapped instead of the angles. A mirror reverses the direction of
        // travel, so start and end trade places: the arc 0 to 90 under x' = -x has its ends at 180
        // and 90 and is stored as 90 to 180, still counter-clockwise.
        const QPointF start = map.map(PointAt(centre, m_radius, m_startAngle));
        const QPointF end = map.map(PointAt(centre, m_radius, m_endAngle));
        const QPointF newCentre = map.map(centre);
        m_startAngle = AngleOf(newCentre, reflects ? end : start);
        m_endAngle = AngleOf(newCentre, reflects ? start : end);
    }
    if (m_kind == CadEntityKind::Insert) {
        // The block's own map followed by this one, taken apart again into scale and rotation.
        QTransform own;
        own.rotate(m_rotation);
        own.scale(m_scale.x(), m_scale.y());
        // The shift is left out because the insertion point takes it when m_points is mapped. The
        // left factor applies first: the block is scaled, turned and then mapped.
        const QTransform both = own * QTransform(map.m11(), map.m12(), map.m21(), map.m22(), 0.0, 0.0);
        const double sx = std::hypot(both.m11(), both.m12());
        const double bothDet = both.m11() * both.m22() - both.m12() * both.m21();
        m_rotation = std::atan2(both.m12(), both.m11()) * kDegPerRad;
        // The x scale is a length and never negative, so a mirror shows as a negative y scale.
        // Scale (1, 1) at rotation 0 under x' = -x gives rotation 180 and scale (1, -1), which is
        // the same map. A zero x scale yields 0 for y instead of a division by zero.
        m_scale = QPointF(sx, sx > 0.0 ? bothDet / sx : 0.0);
    } else if (m_kind == CadEntityKind::Text || m_kind == CadEntityKind::Dimension) {
        if (m_kind == CadEntityKind::Text) {
            const QPointF direction = map.map(QPointF(1.0, 0.0)) - map.map(QPointF(0.0, 0.0));
            const double turned = std::atan2(direction.y(), direction.x()) * kDegPerRad;
            // A reflection about a vertical axis reverses the x direction: the text stays
            // readable and its box is mirrored through the alignment instead.
            if (reflects && std::abs(std::abs(turned) - 180.0) < 1e-9) {
                // A Left text from x = 10 to 30 gets its point at -10 under x' = -x; as Right it
                // covers -30 to -10, the mirrored box.
                m_hAlign = Swapped(m_hAlign);
            } else if (reflects) {
                m_vAlign = Swapped(m_vAlign);
            } else {
                m_rotation += turned;
            }
        }
        m_height *= lengthFactor;
    }
    m_radius *= lengthFactor;
    for (QPointF& p : m_points)
        p = map.map(p);
}
