#include "ui/views/CFlatComboBox.h"

#include <QPalette>

CFlatComboBox::CFlatComboBox(QWidget* parent) : QComboBox(parent)
{
    setAttribute(Qt::WA_Hover);
}

void CFlatComboBox::SetBackColor(const QColor& colour)
{
    QPalette p = palette();
    p.setColor(QPalette::Base, colour);
    p.setColor(QPalette::Button, colour);
    setPalette(p);
    m_bCustomColors = true;
}

void CFlatComboBox::ResetColors()
{
    SetBackColor(palette().color(QPalette::Window));
}
