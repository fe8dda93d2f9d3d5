#include "ui/views/CDisegnoCtl.h"

#include "ui/PreviewPlacement.h"
#include "ui/UnitPictureWriter.h"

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

bool CDisegnoCtl::RenderUnitDrawing(const COffer& unit, const UnitPictureWriter& writer, QString& error)
{
    if (!m_folder)
        m_folder = std::make_unique<QTemporaryDir>();
    if (!m_folder->isValid()) {
        error = m_folder->errorString();
        return false;
    }
    QString path;
    if (!writer.WriteTemplatePicture(unit, m_folder->path(), path, error))
        return false;
    if (!ShowDrawing(path)) {
        error = QStringLiteral("Unable to read %1").arg(path);
        return false;
    }
    return true;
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
