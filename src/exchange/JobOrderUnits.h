#pragma once
// Takes the job-order record (ord) of a priced unit: its row key, quantity, reference, series,
// offer date, size and price, its bill of materials followed by one row per ordered panel of
// its panel list, and its structure components (all but the fifth, which the order never
// carries). UI thread.
#include "offer/ord.h"

class COffer;

namespace JobOrderUnits {

// `orderCode`: the code given in the selection dialog; `destination`: the destination chosen.
ord FromUnit(const COffer& unit, const QString& orderCode, int destination);

} // namespace JobOrderUnits
