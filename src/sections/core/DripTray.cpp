#include "sections/core/DripTray.h"

namespace DripTray {

double Area(double length, double width)
{
    if (length <= 0.0 || width <= 0.0)
        return 0.0;
    return (length * width + 2.0 * kUpstand * width + 2.0 * kUpstand * length) / 1000000.0;
}

double Weight(double area)
{
    return area * kSheetThickness * kSteelDensity;
}

} // namespace DripTray
