#pragma once
// What the offer rows of the three humidifier kinds share: a new row after the grid's last one
// with its label, an item's amount in the offer's currency, the droplet separator's two rows
// (description, price, list price and discount, its pressure drop), the drip tray with its own
// price, and the inner carpentry. Prices of the last price calculation. Reads the section only;
// UI thread.
#include "sections/core/SheetGrid.h"

#include <QString>

class CUmidificatore;
struct priceInfo;

class HumidifierQuotationRows
{
public:
    static constexpr int kLabelColumn = 3;
    static constexpr int kValueColumn = 13;
    static constexpr int kPriceColumn = 18;
    static constexpr int kListColumn = 22;
    static constexpr int kRepeatColumn = 35;
    static constexpr int kCodeColumn = 40;

protected:
    HumidifierQuotationRows(const CUmidificatore& section, SheetGrid& grid, int idValuta)
        : m_humidifier(section), m_grid(grid), m_idValuta(idValuta) {}

    int NewRow(const QString& text);
    const priceInfo* ItemAt(int index) const;
    // `item` × `quantity` in the offer's currency; empty without an item or with an invalid price.
    QString Amount(const priceInfo* item, double quantity) const;
    // The separator's rows after `row`, when the section has one and priced it.
    void Separator(int row);
    void TrayRow();
    // "Carp. interna mq. <m²> " of the section's carpentry sheets.
    void CarpentryRow();

    const CUmidificatore& m_humidifier;
    SheetGrid& m_grid;
    int m_idValuta;
};
