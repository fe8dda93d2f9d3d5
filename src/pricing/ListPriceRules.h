#pragma once
// The money rules that turn a unit's cost into the price of the offer: the casing labour hours,
// the list price rounded up to the next ten, the three discounts, the conversion into the offer's
// currency and the list price a net price came from. All amounts are Currency (whole cents);
// no amount passes through a text. Stateless; any thread.
#include "platform/Currency.h"

#include <QString>

class ListPriceRules
{
public:
    static constexpr double kDefaultMultiplier = 3.4;   // price multiplier of a unit without a size
    static constexpr int kPriceListCurrency = 11;       // IDValuta of the price list's own currency

    // Casing labour, h: RoundTo(2, extra minutes / 60) + RoundTo(2, structure minutes / 60),
    // raised by `drainedFloorPercent` % when the unit has draining bottoms, rounded to 2 decimals.
    static double CasingHours(double structureMinutes, double extraMinutes, bool drainedFloors,
                              double drainedFloorPercent);
    // The next multiple of ten above `amount`: 3400.00 gives 3410.00, 3405.50 gives 3410.00 and
    // 0 gives 10.00 (a multiple of ten always gains ten).
    static Currency RoundUpToTens(const Currency& amount);
    // A discount in percent that may be applied: 0 <= d < 100.
    static bool IsValidDiscount(double percent);
    // An empty text, or why `percent` cannot be a discount.
    static QString DiscountError(double percent);
    // `amount` less the three discounts in turn, each product cut to cents, then rounded to
    // whole units with fractions of 0.05 and more going up (3069.04 -> 3069, 3069.05 -> 3070).
    static Currency Discounted(const Currency& amount, double d1, double d2, double d3);
    // `net` in the offer's currency: the price-list amount divided by the exchange `rate`
    // (price-list units per unit of the currency), rounded to whole tens. `rate` must be above 0.
    static Currency Converted(const Currency& net, double rate);
    // The list price before the three discounts of `net`, rounded to whole units (900 less 10 %
    // came from 1000). Empty amount (0) when a discount is 100 or more.
    static Currency ListPriceOf(const Currency& net, double d1, double d2, double d3);

private:
    static Currency WholeUnits(qint64 units);
};
