/*
 * Grows an axis-aligned box point by point and tests boxes against each other. Its corners mean
 * nothing while m_empty is set, so an empty box adds nothing and neither contains nor meets
 * another.
 */
#include "platform/cad/CadExtents.h"

#include <algorithm>

CadExtents::CadExtents(QPointF a, QPointF b)
{
    Add(a);
    Add(b);
}

void CadExtents::Add(QPointF point)
{
    // The first point sets both corners; comparing it with the default (0, 0) would pull the
    // origin into the box.
    if (m_empty) {
        m_min = m_max = point;
        m_empty = false;
        return;
    }
    m_min = QPointF(std::min(m_min.x(), point.x()), std::min(m_min.y(), point.y()));
    m_max = QPointF(std::max(m_max.x(), point.x()), std::max(m_max.y(), point.y()));
}

void CadExtents::Add(const CadExtents& other)
{
    if (other.m_empty)
        return;
    Add(other.m_min);
    Add(other.m_max);
}

bool CadExtents::Contains(const CadExtents& inner) const
{
    return !m_empty && !inner.m_empty && inner.m_min.x() >= m_min.x() && inner.m_min.y() >= m_min.y() &&
           inner.m_max.x() <= m_max.x() && inner.m_max.y() <= m_max.y();
}

bool CadExtents::Intersects(const CadExtents& other) const
{
    // Boxes that only share an edge count as meeting.
    return !m_empty && !other.m_empty && other.m_min.x() <= m_max.x() && other.m_max.x() >= m_min.x() &&
           other.m_min.y() <= m_max.y() && other.m_max.y() >= m_min.y();
}
