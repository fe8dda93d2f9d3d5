#pragma once
// One air state of a treatment line on the Mollier chart: dry-bulb temperature (°C) and
// relative humidity (%), drawn red for winter and blue for summer. `penUp` starts a new line
// at this point. The label travels with the point and its chart cell: the printed chart marks
// each state with it (or, without one, with the state's number in its season).
#include <QString>
#include <vector>

struct pnt
{
    double temp = 0.0;      // °C
    double rh = 0.0;        // %
    bool winter = false;
    bool penUp = false;
    QString label;
};

using PointList = std::vector<pnt>;
