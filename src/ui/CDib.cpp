#include "ui/CDib.h"

#include <QPainter>

bool CDib::LoadFromFile(const QString& path)
{
    QImage image;
    if (!image.load(path))
        return false;
    m_image = image;
    return true;
}

bool CDib::Draw(QPainter& painter, const QRectF& rect) const
{
    if (m_image.isNull())
        return false;
    painter.drawImage(rect.isEmpty() ? QRectF(0, 0, m_image.width(), m_image.height()) : rect, m_image);
    return true;
}
