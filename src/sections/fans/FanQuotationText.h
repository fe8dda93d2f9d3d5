#pragma once
// What the printed offer says of a fan section: its one-line description (return or supply fan
// and its kind; the motor's poles and power) and its quotation rows after the accessory rows: the
// fan wall and the stand-by fan, the speeds, the motor with its list price and the discount of its
// price class and its rail, the motor and fan pulleys with their bushes and the belt, the further
// insulation with its area and price per m², the fan, the inverter and the isolator switch, each
// with its price; a plug fan with its own motor in one row. Prices in column 18 in the offer's
// currency. Texts in the print language. Stateless; UI thread, like the section.
#include <QStringList>

class CVentMandata;
class SheetGrid;

class FanQuotationText
{
public:
    // Nothing for a section without a chosen fan.
    static void ShortDescription(const CVentMandata& fan, QStringList& lines);
    static void QuotationRows(const CVentMandata& fan, SheetGrid& grid, int idValuta);
};
