#pragma once
// One line of constant enthalpy on the Mollier chart, in chart units (°C, humidity ratio in
// g/kg times 500): where it meets saturation, its run across the chart (even kcal/kg values
// only) and its continuation up to the enthalpy scale line, where the kJ/kg label goes.
#include <QPointF>
#include <vector>

struct EnthalpyLine
{
    double kcal = 0.0;                 // enthalpy of the line, kcal/kg
    bool drawn = false;                // false when the line has no start inside the chart
    QPointF start;                     // on saturation (or the left edge)
    bool startInside = false;          // start within the temperature range and below the top
    std::vector<QPointF> body;         // from the start towards higher temperatures
    std::vector<QPointF> toScale;      // from the start towards the scale line
    bool reachesScale = false;         // the last point of toScale lies on the scale line
};
