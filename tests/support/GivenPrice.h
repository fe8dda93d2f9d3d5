#pragma once
// A unit that carries a valid price computed from it as it is now, as a costing leaves it, for
// tests of what a change does to the price (the price itself is not what they check).
#include "offer/COffer.h"

inline void GivePrice(COffer& unit, double total = 1000.0)
{
    UnitPrice price;
    price.total = Currency::FromDouble(total);
    unit.SetCosting(price, {});
}
