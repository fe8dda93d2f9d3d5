#pragma once
// The air-flow text of the run-around recovery coil view: the unit of the flow and the flow
// rounded to a whole number. Pure; any thread.
#include <QString>

class AirFlowText
{
public:
    // With both unit codes above 0 (-1 counts as 8) and `flow` above 0: "m³/h", `value` the flow
    // rounded to a whole number. Otherwise an empty text and `value` 0. `extra` is always 0.
    static QString Format(int unitCode1, int unitCode2, double flow, double& value, int& extra);
};
