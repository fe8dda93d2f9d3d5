#include "sizing/MollierStateTable.h"

#include "platform/CGas.h"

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

} // namespace MollierStateTable
