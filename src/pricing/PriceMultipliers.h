#pragma once
// The first row of the price list's MOLTIPLICATORI_PREZZO: the multiplier that turns a unit's
// cost into its list price and the factor on the unit's labour hours. Without that row no unit
// can be priced. Reads the price session of the application; UI thread only.
#include <QString>
#include <optional>

struct PriceMultipliers
{
    double multiplier = 0.0;
    double labourFactor = 0.0;

    // The row; empty with `error` saying why when the table has no usable row.
    static std::optional<PriceMultipliers> Read(QString& error);
};
