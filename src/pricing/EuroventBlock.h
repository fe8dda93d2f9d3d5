#pragma once
// The rows of one Eurovent evaluation of a unit's costing as the cost detail shows them: a
// heading (the design-climate evaluation marked as such), the 18 inputs, the sum of the
// reference powers, the class with its criterion and the ten figures of the class's evaluation
// (P(t) only for a class better than E, "-" when the criterion does not count the recovery).
// Texts in the interface language. Stateless.
#include "offer/UnitPrice.h"

#include <QString>
#include <vector>

class EuroventBlock
{
public:
    static constexpr int kFirst = 0;
    static constexpr int kDesignClimate = 1;

    struct Row
    {
        QString text;
        QString value;
        bool heading = false;
    };
    // The rows of evaluation `evaluation` (kFirst, kDesignClimate); none for an evaluation the
    // costing did not make.
    static std::vector<Row> Rows(const UnitPrice& price, int evaluation);
};
