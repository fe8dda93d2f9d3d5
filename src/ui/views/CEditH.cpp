#include "ui/views/CEditH.h"

#include <QEvent>
#include <QPalette>
#include <QTimer>

CEditH::CEditH(QWidget* parent) : QLineEdit(parent)
{
    setMaxLength(255);
    SetDefaultColors();
}

void CEditH::SetDefaultColors()
{
    setPalette(QPalette());
}

void CEditH::SetBackColor(const QColor& colour)
{
    m_bCustomBack = true;
    QPalette p = palette();
    p.setColor(QPalette::Base, colour);
    setPalette(p);
}

void CEditH::SetTextColor(const QColor& colour)
{
    QPalette p = palette();
    p.setColor(QPalette::Text, colour);
    setPalette(p);
}

void CEditH::KeepCursor()
{
    setCursor(Qt::ArrowCursor);
}

void CEditH::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // After the click that gave the focus has placed the caret.
    QTimer::singleShot(0, this, [this] {
        if (hasFocus())
            selectAll();
    });
}

void CEditH::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::ApplicationPaletteChange && !m_bCustomBack)
        SetDefaultColors();
}
