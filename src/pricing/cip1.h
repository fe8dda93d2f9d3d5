#pragma once
// The summary of one unit of the offer for the printed offer (the unit's PrintSummaries).
// The printed offer reads the price (times the quantity, less the unit's three discounts),
// the currency, the quantity and the two texts marked below; the other fields keep their
// defaults unless the printed offer fills them. A plain value, copied whole.
#include "offer/cip.h"
#include "sections/core/elemdistbase.h"
#include "offer/przgloss.h"
#include "platform/Currency.h"

#include <QString>
#include <array>
#include <vector>

struct cip1
{
    int Num1 = 0;
    int Num2 = 0;
    std::vector<cip> Placements;
    std::vector<przgloss> GlossaryLines;
    std::vector<elemdistbase> BillOfMaterials;
    QString Testo1;
    double Valore1 = 0.0;
    int Num3 = 0;
    int Num4 = -1;
    std::array<int, 5> Num5{};
    int Num6 = -1;
    std::array<int, 7> Num7{};
    short Num8 = 0;
    QString Descrizione;        // read by the printed offer
    int Num9 = 0;
    Currency Prezzo;            // read by the printed offer
    int IDValuta = 11;          // IDVALUTA of VALUTE; 11 is the default currency
    double Valore2 = 0.0;
    int Quantita = 0;           // read by the printed offer
    QString Testo2;             // read by the printed offer
    Currency Prezzo2;

    bool operator==(const cip1&) const = default;
};
