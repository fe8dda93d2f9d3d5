#pragma once
// One graphic of a drawing: its kind, layer, geometry and named properties. Points are in
// drawing units (mm); angles in degrees, counter-clockwise from the x axis.
// Geometry by kind:
//   Line: points 0 and 1. Polyline, Hatch: the vertices (a hatch boundary is always closed).
//   Circle: point 0 is the centre, with the radius. Arc: also the start and end angles.
//   Text: point 0 is the alignment point, with height, rotation and the alignment of the text
//     box to that point. Insert: point 0 is the insertion point of the block, with x/y scale and
//     rotation. Dimension: points 0 and 1 are the measured points, point 2 lies on the
//     dimension line (kept where it meets the second extension line); rotation 0 measures along x, 90 along y. Leader: the path, arrow first.
//   Group: only children.
// Owned by a drawing, a block or a group; a copy is a deep copy without an id.
#include "platform/cad/CadEntityKind.h"
#include "platform/cad/CadProperties.h"

#include <QPointF>
#include <QString>
#include <QTransform>

#include <memory>
#include <vector>

class CadEntity
{
public:
    enum class HAlign { Left = 0, Centre = 1, Right = 2 };
    enum class VAlign { Baseline = 0, Bottom = 1, Middle = 2, Top = 3 };

    static std::unique_ptr<CadEntity> Line(QPointF a, QPointF b);
    static std::unique_ptr<CadEntity> Polyline(std::vector<QPointF> vertices, bool closed);
    static std::unique_ptr<CadEntity> Rectangle(QPointF a, QPointF b);
    static std::unique_ptr<CadEntity> Circle(QPointF centre, double radius);
    static std::unique_ptr<CadEntity> Arc(QPointF centre, double radius, double startDeg, double endDeg);
    static std::unique_ptr<CadEntity> Text(const QString& text, QPointF at, double height, double rotationDeg = 0.0);
    static std::unique_ptr<CadEntity> Insert(const QString& block, QPointF at, QPointF scale, double rotationDeg);
    static std::unique_ptr<CadEntity> Hatch(std::vector<QPointF> boundary, const QString& pattern, double scale);
    static std::unique_ptr<CadEntity> Dimension(QPointF a, QPointF b, QPointF onLine, double rotationDeg);
    static std::unique_ptr<CadEntity> Leader(std::vector<QPointF> path, const QString& text);
    static std::unique_ptr<CadEntity> Group();

    CadEntity(const CadEntity& other);
    CadEntity& operator=(const CadEntity&) = delete;
    std::unique_ptr<CadEntity> Clone() const { return std::make_unique<CadEntity>(*this); }

    int Id() const { return m_id; }
    CadEntityKind Kind() const { return m_kind; }
    // The class name the drawing code gives dimensions, leaders and double lines.
    QString ClassName() const { return m_className; }
    void SetClassName(const QString& name) { m_className = name; }
    QString Layer() const { return m_layer; }
    void SetLayer(const QString& layer) { m_layer = layer; }

    const std::vector<QPointF>& Points() const { return m_points; }
    void SetPoints(std::vector<QPointF> points) { m_points = std::move(points); }
    double Radius() const { return m_radius; }
    double StartAngle() const { return m_startAngle; }
    double EndAngle() const { return m_endAngle; }
    bool Closed() const { return m_closed; }
    QString TextValue() const { return m_text; }
    void SetTextValue(const QString& text);   // for a text also its property "Info"
    double Height() const { return m_height; }
    void SetHeight(double height) { m_height = height; }
    double Rotation() const { return m_rotation; }
    HAlign HorizontalAlign() const { return m_hAlign; }
    VAlign VerticalAlign() const { return m_vAlign; }
    void SetAlign(HAlign h, VAlign v);
    QString BlockName() const { return m_blockName; }
    QPointF Scale() const { return m_scale; }

    CadProperties& Properties() { return m_properties; }
    const CadProperties& Properties() const { return m_properties; }

    const std::vector<std::unique_ptr<CadEntity>>& Children() const { return m_children; }
    CadEntity* AddChild(std::unique_ptr<CadEntity> child);
    std::vector<std::unique_ptr<CadEntity>> TakeChildren();

    // Applies an affine map of the plane: points are mapped, lengths (radius, text height)
    // scaled by the map's area factor (circles stay circles: the drawings scale evenly), a reflection keeps texts readable (their box is
    // mirrored by swapping the alignment, as drawing programs do) and turns arcs round.
    void Transform(const QTransform& map);
    void Move(double dx, double dy);

private:
    friend class CadDrawing;
    CadEntity(CadEntityKind kind) : m_kind(kind) {}
    void TransformOwnGeometry(const QTransform& map);

    int m_id = 0;   // given by the drawing; 0 for a graphic no drawing holds
    CadEntityKind m_kind;
    QString m_className;
    QString m_layer = QStringLiteral("0");
    std::vector<QPointF> m_points;
    double m_radius = 0.0;                 // mm
    double m_startAngle = 0.0;             // degrees
    double m_endAngle = 360.0;             // degrees
    bool m_closed = false;
    QString m_text;
    double m_height = 0.0;                 // mm: text or dimension text height
    double m_rotation = 0.0;               // degrees
    HAlign m_hAlign = HAlign::Left;
    VAlign m_vAlign = VAlign::Baseline;
    QString m_blockName;
    QPointF m_scale{1.0, 1.0};
    CadProperties m_properties;
    std::vector<std::unique_ptr<CadEntity>> m_children;
};
