#pragma once
// The result of the last costing of a unit: one line per section (label and price) and per
// priced structure item, the total, the weight and, for an invalid price, the reason.
// A plain value, copied field by field.
#include "platform/Currency.h"

#include <QString>
#include <vector>

struct UnitPrice
{
    struct Line
    {
        QString label;
        Currency price;
    };

    std::vector<Line> sections;
    std::vector<Line> structure;
    Currency total = Currency::Invalid();
    double weight = 0.0;      // kg
    QString error;            // why the price is invalid; empty for a valid price

    bool IsValid() const { return error.isEmpty() && !total.IsInvalidPrice(); }
};
