#pragma once
// One price item of a section: an article of the price list with its quantity. The section's
// price is the sum of price × quantity over its items; a price of (-1, -1) marks an article
// missing from the price list, which makes the section's price invalid. A plain value.
#include "platform/Currency.h"

#include <QString>

struct priceInfo
{
    Currency Prezzo;              // unit price from the price list; 0.00 for the code "-1"
    QString CodArt;               // article code of the price-list row (empty when null)
    QString Testo2;
    QString Testo3;
    double Qta = 1.0;             // pieces
    double Valore1 = 0.0;         // weight per piece, kg
    double Valore2 = 0.0;
    double Valore3 = 0.0;
    short RigaDistinta = -1;      // index of the item's bill-of-materials row; -1 none
    int TipoDistinta = -1;        // text id of the bill-of-materials row's description; -1 none
    int CodiceRiepilogo = 0;      // label text id of the cost-summary row the price is added to
    int Num1 = 0;
    QString Testo4;
    int Num2 = 0;
    Currency Prezzo2;
    bool Flag = false;

    priceInfo() = default;
    explicit priceInfo(const Currency& price) : Prezzo(price) {}

    bool operator==(const priceInfo&) const = default;
};
