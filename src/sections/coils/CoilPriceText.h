#pragma once
// The coil price a coil view shows beside its results: the rated coil cost times the price-list
// multiplier (MOLTIPLICATORI_PREZZO; 3.4 when the list has none or no unit size is chosen),
// converted into the offer's currency as the unit price is (divided by the currency's rate) and
// written with its symbol (VALUTE). Reads the program's
// price and language sessions. UI thread.
#include "platform/Currency.h"

#include <QString>

class CoilPriceText
{
public:
    static constexpr double kDefaultMultiplier = 3.4;

    // The multiplier of the price list; kDefaultMultiplier when it has none.
    static double PriceMultiplier();
    // "<symbol> 1234.56" for `cost` in currency `idValuta` (VALUTE key; the euro when unknown).
    static QString Format(double cost, int idValuta, bool sizeChosen);
    // "<symbol> 1234.56" for a price-list `amount` in currency `idValuta`.
    static QString FormatAmount(const Currency& amount, int idValuta);

private:
    struct OfferCurrency
    {
        QString symbol;
        double rate = 1.0;   // price-list units per unit of the offer currency
    };
    static OfferCurrency CurrencyOf(int idValuta);
};
