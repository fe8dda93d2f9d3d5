#include "ui/views/CTrackLookButton.h"

#include <QIcon>
#include <QPixmap>

CTrackLookButton::CTrackLookButton(QWidget* parent) : QToolButton(parent)
{
    setAutoRaise(true);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setLayoutDirection(Qt::RightToLeft);
}

bool CTrackLookButton::LoadBitmaps(const QString& normal, const QString& hot, const QString& disabled)
{
    QIcon icon;
    const QPixmap normalPicture(normal);
    if (normalPicture.isNull())
        return false;
    icon.addPixmap(normalPicture, QIcon::Normal);
    const std::pair<const QString*, QIcon::Mode> further[] = {{&hot, QIcon::Active}, {&disabled, QIcon::Disabled}};
    for (const auto& [path, mode] : further) {
        if (path->isEmpty())
            continue;
        const QPixmap picture(*path);
        if (picture.isNull())
            return false;
        icon.addPixmap(picture, mode);
    }
    setIcon(icon);
    setIconSize(normalPicture.size());
    return true;
}

void CTrackLookButton::SetTextPos(TextPos position)
{
    setLayoutDirection(position == TextLeft ? Qt::RightToLeft : Qt::LeftToRight);
    setToolButtonStyle(position == TextBelow || position == TextAbove ? Qt::ToolButtonTextUnderIcon
                                                                       : Qt::ToolButtonTextBesideIcon);
}

void CTrackLookButton::SetBitmapOnly(bool only)
{
    setToolButtonStyle(only ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
}

void CTrackLookButton::enterEvent(QEnterEvent* event)
{
    QToolButton::enterEvent(event);
    if (m_bHot)
        return;
    m_bHot = true;
    emit MouseEntered(this);
}

void CTrackLookButton::leaveEvent(QEvent* event)
{
    QToolButton::leaveEvent(event);
    if (!m_bHot)
        return;
    m_bHot = false;
    emit MouseLeft(this);
}
