#pragma once
// An axis-aligned box in drawing units (mm): the extents of a graphic, a selection or a
// drawing. Empty until a first point is added. A plain value.
#include <QPointF>
#include <QRectF>

class CadExtents
{
public:
    CadExtents() = default;
    CadExtents(QPointF a, QPointF b);

    void Add(QPointF point);
    void Add(const CadExtents& other);

    bool IsEmpty() const { return m_empty; }
    QPointF Min() const { return m_min; }   // lower-left corner
    QPointF Max() const { return m_max; }   // upper-right corner
    double Width() const { return m_max.x() - m_min.x(); }
    double Height() const { return m_max.y() - m_min.y(); }
    QPointF Centre() const { return (m_min + m_max) / 2.0; }
    bool Contains(const CadExtents& inner) const;
    bool Intersects(const CadExtents& other) const;
    QRectF Rect() const { return QRectF(m_min, m_max); }

private:
    bool m_empty = true;
    QPointF m_min;
    QPointF m_max;
};
