#include "ui/views/CSplashWnd.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QSvgRenderer>
#include <QTimer>

namespace {

bool s_enabled = false;
QPointer<CSplashWnd> s_splash;

QPixmap LoadPicture(const QString& path)
{
    QSvgRenderer svg(path);
    if (!svg.isValid())
        return QPixmap(path);
    QPixmap picture(svg.defaultSize());
    picture.fill(Qt::white);
    QPainter painter(&picture);
    svg.render(&painter);
    return picture;
}

}

void CSplashWnd::Enable(bool enable)
{
    s_enabled = enable;
}

void CSplashWnd::Show(const QString& picturePath)
{
    if (!s_enabled || s_splash)
        return;
    const QPixmap picture = LoadPicture(picturePath);
    if (picture.isNull())
        return;
    s_splash = new CSplashWnd(picture);
    s_splash->show();
    s_splash->repaint();
}

void CSplashWnd::Hide()
{
    if (s_splash) {
        qApp->removeEventFilter(s_splash);
        s_splash->hide();
        s_splash->deleteLater();
        s_splash = nullptr;
    }
}

CSplashWnd* CSplashWnd::Current()
{
    return s_splash;
}

CSplashWnd::CSplashWnd(const QPixmap& picture) : QSplashScreen(picture)
{
    setAttribute(Qt::WA_DeleteOnClose);
    qApp->installEventFilter(this);
    QTimer::singleShot(kShowMs, this, &CSplashWnd::Hide);
}

CSplashWnd::~CSplashWnd()
{
    qApp->removeEventFilter(this);
}

bool CSplashWnd::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::NonClientAreaMouseButtonPress:
        Hide();
        return true;
    default:
        return false;
    }
}
