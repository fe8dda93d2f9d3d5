#pragma once
// The list of the casing's components that closes a unit's cost detail, from the production
// records of its last panelisation: for every module (letters A onward) its section count and
// name, its outer size, its eight corner pieces, its frame profiles (four along each of its
// width, height and length), the omega profiles and the panels of every built wall (each panel
// with its code: module letter, wall letter, number from 1) and its base frame; the roof's
// pieces as the costing priced them (the sheet over the modules, the technical compartment's,
// the pallets); then the frame and omega profiles of the cut list and the lines of the panel
// list, each count for all the identical units the unit row offers. Empty for a unit that is not panelised. Texts of the
// interface language (the cost detail is an internal document). Stateless; UI thread.
#include "offer/UnitPrice.h"

#include <QString>
#include <vector>

class COffer;

class ComponentList
{
public:
    struct Row
    {
        QString text;
        QString code;   // a panel's code; empty for the other rows
    };

    // `price`: the unit's costing, whose roof the list shows.
    static std::vector<Row> Of(const COffer& unit, const UnitPrice& price);
};
