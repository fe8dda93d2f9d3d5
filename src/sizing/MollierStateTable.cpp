#include "sizing/MollierStateTable.h"

#include "platform/CGas.h"

#include <QLocale>

namespace MollierStateTable {

QString NameOf(const pnt& point, int number)
{
    return point.label.isEmpty() ? QString::number(number) : point.label;
}

std::vector<MollierStateRow> Rows(const PointList& points)
{
    const CGas gas;
    std::vector<MollierStateRow> rows;
    int winter = 0;
    int summer = 0;
    for (const pnt& p : points) {
        MollierStateRow row;
        row.name = NameOf(p, p.winter ? ++winter : ++summer);
        row.winter = p.winter;
        row.temp = p.temp;
        row.rh = p.rh;
        row.x = gas.GetHumidityRatio(p.temp, p.rh, kPressure);
        row.h = gas.GetEnthalpy(p.temp, p.rh, kPressure) / 1000.0;
        rows.push_back(row);
    }
    return rows;
}

QStringList Cells(const MollierStateRow& row)
{
    const QLocale locale;
    return {row.name, locale.toString(row.temp, 'f', 1), locale.toString(row.rh, 'f', 1), locale.toString(row.x, 'f', 2),
            locale.toString(row.h, 'f', 1)};
}

} // namespace MollierStateTable
