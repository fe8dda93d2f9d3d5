#pragma once
// What a water coil writes into the printed offer beside its data sheet: its one-line
// description (coil kind, rows, drop eliminator), its quotation rows (designation and price,
// depth, tube, fin, stacked coils, inner carpentry area, then the drop eliminator) and the
// tube and fin lines they share with the description codes. Texts of the print language;
// amounts in the offer's currency. Reads the section only. UI thread.
#include "sections/core/SheetGrid.h"

#include <QString>
#include <QStringList>

class CBatteriaSect;

class CoilQuotationText
{
public:
    static constexpr int kLabelColumn = 3;
    static constexpr int kValueColumn = 11;
    static constexpr int kCountColumn = 18;
    static constexpr int kPriceColumn = 30;

    static QStringList ShortDescription(const CBatteriaSect& coil);
    // The description's first line: the coil kind's text (`preparedText` when the section is
    // only prepared for the coil), then " <rows> " and "row" or "rows".
    static QString KindLine(const CBatteriaSect& coil, int suppliedText, int preparedText);
    // "with drop eliminator <name>", the eliminator named by its text id (0: no name).
    static QString EliminatorLine(int eliminatorText);
    static void QuotationRows(const CBatteriaSect& coil, SheetGrid& grid, int idValuta);
    // "<tube> <material> 16.45 x 0.40 mm" (12.45 for P3012) for the coil maker; the tube
    // kind text for the others.
    static QString TubeLine(const CBatteriaSect& coil);
    // The fin line of the quotation: "<fin> <material> 0.12 mm" for the coil maker.
    static QString FinLine(const CBatteriaSect& coil);
    // The fin line of the data sheet: "fins 0.12 mm <material>" for the coil maker, the
    // quotation's fin line for the others.
    static QString FinDescription(const CBatteriaSect& coil);
};
