#pragma once
// What the information bar above the workspace shows: six text items at fixed places, written
// by the recalculation (size code, air flow, overall dimensions, weight, customer, Ecodesign
// result). Positions are pixels from the bar's top left; x grows with the display's DPI
// factor, y does not. The bar repaints on Changed. UI thread only.
#include <QColor>
#include <QObject>
#include <QString>
#include <vector>

class CInfoBarModel : public QObject
{
    Q_OBJECT
public:
    struct Item
    {
        QString text;
        int x = 0;
        int y = 0;
        QColor colour;     // invalid: the bar's own text colour
        bool bold = false;
    };

    enum ItemIndex { SizeItem = 0, AirFlowItem, DimensionsItem, WeightItem, CustomerItem, EcodesignItem };

    // The frame's six items, black and bold, with x scaled by `dpiScale` (DPI / 96).
    explicit CInfoBarModel(double dpiScale = 1.0, QObject* parent = nullptr);

    // Appends an item; always true.
    bool AddItem(const QString& text, int x, int y, const QColor& colour, bool bold);
    // Replaces the text of an existing item; an index outside the items is ignored.
    void SetItemText(int index, const QString& text);
    void SetItemColour(int index, const QColor& colour);

    void SetSizeText(const QString& text) { SetItemText(SizeItem, text); }
    void SetAirFlowText(const QString& text) { SetItemText(AirFlowItem, text); }
    void SetDimensionsText(const QString& text) { SetItemText(DimensionsItem, text); }
    void SetWeightText(const QString& text) { SetItemText(WeightItem, text); }
    void SetCustomerText(const QString& text) { SetItemText(CustomerItem, text); }
    // The Ecodesign result in its colour (green when the unit passes, red when not).
    void SetEcodesignText(const QString& text, const QColor& colour);

    const std::vector<Item>& Items() const { return m_items; }

signals:
    void Changed();

private:
    std::vector<Item> m_items;
};
