#pragma once
// What one section does to the air in the unit's treatment pass: the air it hands on, whether it
// treated it (false: it passes the air unchanged), the heat it gave (kW, negative when cooling),
// the water it condensed (kg/h) and, when the section could not treat the air as it should, the
// reason. A plain value.
#include "sections/core/TreatmentAir.h"

#include <QString>

struct TreatmentStep
{
    TreatmentAir outlet;
    bool treated = false;
    bool ok = true;
    double capacity = 0.0;     // kW
    double condensate = 0.0;   // kg/h
    QString message;

    static TreatmentStep PassThrough(const TreatmentAir& inlet)
    {
        TreatmentStep step;
        step.outlet = inlet;
        return step;
    }
};
