#pragma once
// Turns a priced unit into the row of a job order: its quantity, reference, size and price,
// its bill of materials and its structure components (all but the fifth, which the order
// never carries). UI thread.
#include "exchange/JobOrder.h"

class COffer;

namespace JobOrderUnits {

JobOrderUnit FromUnit(COffer& unit, const QString& orderCode, int destination);

} // namespace JobOrderUnits
