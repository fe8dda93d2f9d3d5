#pragma once
// One cost-summary row of a unit: a label text id and its amounts. The unit's costing fills
// the unit's list of them; the cost report reads it. A plain value.
#include "platform/Currency.h"

#include <QString>
#include <array>

struct riepilogo
{
    int IDDescr = 0;             // label text id
    Currency Importo;
    Currency Importo2;           // added to by the cost report
    Currency Importo3;
    int Num1 = 0;
    double Fattore = 1.0;
    short Num2 = 0;
    double Valore = 0.0;
    std::array<QString, 6> Testi;
    Currency Importo4;

    bool operator==(const riepilogo&) const = default;
};
