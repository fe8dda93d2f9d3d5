#include "ui/views/CStaticLink.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMouseEvent>
#include <QUrl>

CStaticLink::CStaticLink(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setCursor(Qt::PointingHandCursor);
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
    SetColour(QColor(0, 0, 255));
}

bool CStaticLink::OpenLink()
{
    const QString link = m_link.isEmpty() ? text().trimmed() : m_link;
    if (link.isEmpty())
        return false;
    const QUrl url(link, QUrl::StrictMode);
    const bool web = url.isValid() && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"))
                     && !url.host().isEmpty();
    if (!web || !QDesktopServices::openUrl(url)) {
        QApplication::beep();
        return false;
    }
    m_bVisited = true;
    SetColour(QColor(128, 0, 128));
    return true;
}

void CStaticLink::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        OpenLink();
    QLabel::mousePressEvent(event);
}

void CStaticLink::SetColour(const QColor& colour)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, colour);
    setPalette(p);
}
