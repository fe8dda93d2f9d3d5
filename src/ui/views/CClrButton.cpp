#include "ui/views/CClrButton.h"

#include <QPalette>

CClrButton::CClrButton(const QString& text, QWidget* parent) : QPushButton(text, parent)
{
}

CClrButton* CClrButton::MakeCalculateButton(const QString& text, QWidget* parent)
{
    auto* button = new CClrButton(text, parent);
    button->SetColors(QColor(255, 255, 255), QColor(255, 0, 0), button->palette().color(QPalette::Disabled, QPalette::Button));
    return button;
}

void CClrButton::SetColors(const QColor& text, const QColor& face, const QColor& disabledFace)
{
    QPalette p = palette();
    p.setColor(QPalette::Active, QPalette::ButtonText, text);
    p.setColor(QPalette::Inactive, QPalette::ButtonText, text);
    p.setColor(QPalette::Active, QPalette::Button, face);
    p.setColor(QPalette::Inactive, QPalette::Button, face);
    p.setColor(QPalette::Disabled, QPalette::Button, disabledFace);
    setPalette(p);
    update();
}
