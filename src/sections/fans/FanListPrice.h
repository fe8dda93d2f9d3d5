#pragma once
// The list price of one fan from the price data: the first maker's article code and the third
// maker's type ("EBM-" + type) are rows of the price list; the second maker answers a catalogue
// price that the price list's multiplier (first row of MOLTIPLICATORI_PREZZO, the list prices'
// default multiplier of every section without one) turns into our list price. Without a row or
// a maker's price there is no price and `reason` says why.
// The selection shows that list price; the unit's costing counts the fan at its cost (Cost).
#include "platform/Currency.h"
#include "sections/fans/FanCandidate.h"

#include <optional>

namespace FanListPrice {

// `multiplier` is the price list's multiplier (Multiplier()), read once by a caller that prices many fans.
std::optional<Currency> Of(const FanCandidate& fan, QString& reason, std::optional<double> multiplier);
std::optional<Currency> Of(const FanCandidate& fan, QString& reason);
// The first row of MOLTIPLICATORI_PREZZO; the default multiplier of the list prices when there is none.
double Multiplier();
// The price-list code of the fan: its article, or the article's "-IE1" variant where the
// article's own row holds no price (FanArticleCode); empty for a maker that prices by multiplier.
QString PriceCode(const FanCandidate& fan);
// The fan's own article code in the price list (the maker's article, "EBM-" + type); empty for
// a maker that prices by multiplier.
QString ArticleCode(const FanCandidate& fan);
// What the fan costs the unit, as its costing counts it before the unit's price multiplier: the
// price-list row of the first and third makers, and the second maker's own price (not our list
// price, which holds the multiplier already), each with the purchase discount of [SCONTI] for
// the maker and the fan's construction (`plug`: a plug fan). None, with `reason`, as Of.
std::optional<Currency> Cost(const FanCandidate& fan, bool plug, QString& reason);
// The cost factor of a housed fan of the first and third makers: 1 less its [SCONTI] discount.
double HousedFanFactor();

} // namespace FanListPrice
