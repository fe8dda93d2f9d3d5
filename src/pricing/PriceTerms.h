#pragma once
// The terms of a unit's price that the price dialog edits: the three discounts (per cent), the
// offer's currency with its exchange rate, the extra price lines, the delivery term, the
// transport region and the packing flag. Read from a unit, checked
// (0 <= discount < 100, a rate above 0, every extra price a valid amount) and written back into
// it only as a whole. Amounts typed by the user are read in the user's locale and keep their
// cents. A plain value; UI thread for Read/Apply.
#include "offer/przextra.h"

#include <QLocale>
#include <QString>
#include <vector>

class COffer;
class Profile;

struct PriceTerms
{
    double discount1 = 0.0;   // Sconto
    double discount2 = 0.0;   // SCONTO1
    double discount3 = 0.0;   // SCONTO2
    int currencyId = 0;       // IDValuta
    double rate = 1.0;        // cambio
    std::vector<przextra> extraPrices;
    int deliveryTerm = 0;     // RESA of the offer: kExWorks, kDelivered (0: not chosen)
    QString region;           // Trans: the transport region's text ("" or "Nessuno": none)
    bool packing = false;     // IMBALLAGGIO

    static constexpr int kExWorks = 1;     // the customer collects the unit: no transport price
    static constexpr int kDelivered = 2;

    // The price page offers a delivered price only in the Italian program (the profile's Options
    // Language, "Italiano" by default); elsewhere every unit is priced ex works.
    static bool OffersTransport(const Profile& profile);

    static PriceTerms Read(const COffer& unit);
    // Writes the terms into the unit; the unit's price no longer holds.
    void Apply(COffer& unit) const;
    // An empty text when the terms can be applied, else the first reason they cannot.
    QString Check() const;
    // An amount typed in `locale` (group separators allowed, at most two decimals) or the
    // invalid price when the text is no amount.
    static Currency ParseAmount(const QString& text, const QLocale& locale = QLocale());

    bool operator==(const PriceTerms&) const = default;
};
