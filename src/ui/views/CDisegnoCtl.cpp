#include "ui/views/CDisegnoCtl.h"

#include "ui/PreviewPlacement.h"

#include <QPainter>

CDisegnoCtl::CDisegnoCtl(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setMinimumSize(60, 40);
}

bool CDisegnoCtl::ShowDrawing(const QString& path)
{
    const bool ok = m_picture.Reload(path);
    update();
    return ok;
}

void CDisegnoCtl::SetZoom(int zoom)
{
    m_zoom = PreviewPlacement::ValidZoom(zoom);
    update();
}

void CDisegnoCtl::SetScaleRatio(double ratio)
{
    m_ratio = PreviewPlacement::ValidRatio(ratio);
    update();
}

QRect CDisegnoCtl::PictureRect() const
{
    return PreviewPlacement::Place(QSize(m_picture.GetWidth(), m_picture.GetHeight()), rect(), m_ratio, m_zoom);
}

void CDisegnoCtl::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.fillRect(rect().adjusted(3, 3, -3, -3), Qt::white);
    if (m_picture.IsLoaded())
        m_picture.Draw(painter, PictureRect());
}
