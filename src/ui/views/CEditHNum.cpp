#include "ui/views/CEditHNum.h"

#include <QKeyEvent>

namespace {

bool IsMovingOrEditingKey(int key)
{
    switch (key) {
    case Qt::Key_Left: case Qt::Key_Right: case Qt::Key_Up: case Qt::Key_Down:
    case Qt::Key_Home: case Qt::Key_End: case Qt::Key_Delete: case Qt::Key_Backspace:
    case Qt::Key_Return: case Qt::Key_Enter: case Qt::Key_Tab: case Qt::Key_Backtab: case Qt::Key_Escape:
        return true;
    default:
        return false;
    }
}

}

CEditHNum::CEditHNum(QWidget* parent) : CEditH(parent)
{
    setMaxLength(32767);
}

void CEditHNum::keyPressEvent(QKeyEvent* event)
{
    if (IsMovingOrEditingKey(event->key()) || event->text().isEmpty()) {
        CEditH::keyPressEvent(event);
        return;
    }
    event->accept();
    const QString text = event->text();
    const QChar c = text.size() == 1 ? text.at(0) : QChar();
    if (c >= '0' && c <= '9') {
        CEditH::keyPressEvent(event);
    } else if ((c == '.' || c == ',') && m_bAllowPoint) {
        m_bPointTyped = true;
        insert(QStringLiteral("."));
    } else if (c == '-') {
        if (m_bAllowPoint)
            m_bPointTyped = true;
        insert(QStringLiteral("-"));
    }
}

void CEditHNum::focusOutEvent(QFocusEvent* event)
{
    CEditH::focusOutEvent(event);
    m_bPointTyped = false;
}
