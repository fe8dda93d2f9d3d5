#include "ui/CEMF.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

CEMF::CEMF() = default;
CEMF::~CEMF() = default;

bool CEMF::Load(const QString& path)
{
    if (!path.isEmpty() && path == m_strLoadedPath) {
        m_bLoaded = true;
        return true;
    }
    return Reload(path);
}

bool CEMF::Reload(const QString& path)
{
    m_strRequestedPath = path;
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        m_bLoaded = false;
        return false;
    }
    const QByteArray data = file.readAll();
    m_svg.reset();
    m_image = QImage();
    auto svg = std::make_unique<QSvgRenderer>(data);
    if (svg->isValid())
        m_svg = std::move(svg);
    else
        m_image.loadFromData(data);
    m_bLoaded = true;
    m_strLoadedPath = path;
    return true;
}

bool CEMF::HasPicture() const
{
    return m_svg || !m_image.isNull();
}

int CEMF::GetWidth() const
{
    return m_svg ? m_svg->defaultSize().width() : m_image.width();
}

int CEMF::GetHeight() const
{
    return m_svg ? m_svg->defaultSize().height() : m_image.height();
}

double CEMF::GetAspectRatio() const
{
    return GetWidth() > 0 ? static_cast<double>(GetHeight()) / GetWidth() : 0.0;
}

bool CEMF::Draw(QPainter& painter, const QRectF& rect) const
{
    if (!HasPicture())
        return false;
    const QRectF target = rect.isNull() && rect.topLeft().isNull() ? QRectF(0, 0, GetWidth(), GetHeight()) : rect;
    if (target.width() == 0 || target.height() == 0)
        return false;
    if (m_svg)
        m_svg->render(&painter, target);
    else
        painter.drawImage(target, m_image);
    return true;
}
