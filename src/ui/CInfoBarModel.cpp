#include "ui/CInfoBarModel.h"

#include <cmath>

CInfoBarModel::CInfoBarModel(double dpiScale, QObject* parent) : QObject(parent)
{
    struct Place { int x; int y; };
    constexpr Place places[] = {{10, 10}, {150, 10}, {250, 10}, {450, 10}, {10, 50}, {600, 10}};
    for (const Place& p : places)
        AddItem(QString(), static_cast<int>(std::lround(p.x * dpiScale)), p.y, QColor(Qt::black), true);
}

bool CInfoBarModel::AddItem(const QString& text, int x, int y, const QColor& colour, bool bold)
{
    m_items.push_back({text, x, y, colour, bold});
    emit Changed();
    return true;
}

void CInfoBarModel::SetItemText(int index, const QString& text)
{
    if (index < 0 || index >= static_cast<int>(m_items.size()) || m_items[index].text == text)
        return;
    m_items[index].text = text;
    emit Changed();
}

void CInfoBarModel::SetItemColour(int index, const QColor& colour)
{
    if (index < 0 || index >= static_cast<int>(m_items.size()) || m_items[index].colour == colour)
        return;
    m_items[index].colour = colour;
    emit Changed();
}

void CInfoBarModel::SetEcodesignText(const QString& text, const QColor& colour)
{
    SetItemColour(EcodesignItem, colour);
    SetItemText(EcodesignItem, text);
}
