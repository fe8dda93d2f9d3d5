#pragma once
// The table of the air states drawn on a Mollier chart: each point with the name the chart
// writes beside it (its label, or its number among the states of its season), its season, and
// its dry-bulb temperature, relative humidity, humidity ratio and enthalpy (moist air at
// 1.013 bar, as the chart). Pure functions.
#include "offer/pnt.h"

#include <QString>
#include <QStringList>
#include <vector>

struct MollierStateRow
{
    QString name;
    bool winter = false;
    double temp = 0.0;       // °C
    double rh = 0.0;         // %
    double x = 0.0;          // g/kg dry air
    double h = 0.0;          // kJ/kg dry air
};

namespace MollierStateTable {

static constexpr double kPressure = 1.013;   // bar
// The name the chart writes beside the `number`-th state of its season.
QString NameOf(const pnt& point, int number);
std::vector<MollierStateRow> Rows(const PointList& points);
// The cells of `row` as the table writes them: its name, then t, RH, x and h with 1, 1, 2 and 1
// decimals in the default locale's notation (a print sets the print language's).
QStringList Cells(const MollierStateRow& row);

} // namespace MollierStateTable
