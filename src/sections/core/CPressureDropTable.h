#pragma once
// Pressure drop of a section from its catalogue curve ([PERDITE DI CARICO]): Pa at the face
// velocities 1.5 to 3.5 m/s, interpolated linearly between them. Below and above the table a
// filter's drop grows in proportion to the velocity from the nearest point; any other kind keeps
// the nearest value. Reads the catalogue recordset of CCatalogue::Instance(). UI thread only.
#include "data/PressureDropRow.h"

class CPressureDropTable
{
public:
    // The curve `id`, or null when the catalogue has none.
    static const PressureDropRow* Find(int id);
    // Pa at `velocity` (m/s) on `row`; `filter` selects the proportional ends.
    static double Interpolate(const PressureDropRow& row, double velocity, bool filter);
    // Filter kinds: 9, 10, 11, 12, 14 and 31.
    static bool IsFilterKind(int kind);
};
