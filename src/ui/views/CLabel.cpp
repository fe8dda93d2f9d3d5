#include "ui/views/CLabel.h"

#include <QPalette>

CLabel::CLabel(QWidget* parent) : QLabel(parent)
{
}

CLabel::CLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
}

void CLabel::SetTextColor(const QColor& colour)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, colour);
    setPalette(p);
}

void CLabel::SetBkColor(const QColor& colour)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, colour);
    setPalette(p);
    setAutoFillBackground(true);
}

void CLabel::SetFontBold(bool bold)
{
    QFont f = font();
    f.setBold(bold);
    setFont(f);
}

void CLabel::SetFontName(const QString& face)
{
    QFont f = font();
    f.setFamilies({face.left(kMaxFaceName)});
    setFont(f);
}

void CLabel::SetFontSize(int points)
{
    QFont f = font();
    f.setPointSize(points);
    setFont(f);
}

void CLabel::SetFontItalic(bool italic)
{
    QFont f = font();
    f.setItalic(italic);
    setFont(f);
}
