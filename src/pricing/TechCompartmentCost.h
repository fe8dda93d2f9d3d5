#pragma once
// The sheet metal of a unit's technical compartment as its costing prices it: the sheet that
// closes the compartment module (its floor and back over the module length between the frame
// profiles, and its two sides over the inner height), the price-list component of that sheet by
// the outer material and the unit size, and its weight. Stateless; any thread.
#include <QString>

class TechCompartmentCost
{
public:
    static constexpr int kLargeSizeFrom = 16;   // IDMacchina from which the sheet codes end in "1"

    // m² of sheet: W (2 p - d + L) + 2 W H, with W and L the compartment module's width and
    // length, p the frame profile width, d the double panel thickness and H the inner height (mm).
    static double SheetArea(double width, double length, double profileWidth, double doublePanel, double innerHeight);
    // [COMPONENTI STRUTTURA] code of the sheet of outer material `matEsterno`: "LAMALL" (2),
    // "LAMINOX" (3), "LAMINOX316" (4), "LAMZM" (8), else "LAMZN"; "1" appended from size 16.
    static QString SheetCode(int matEsterno, int machineId);
    // kg of `area` m² of sheet `thickness` mm thick of material `matEsterno`.
    static double SheetWeight(double area, double thickness, int matEsterno);
};
