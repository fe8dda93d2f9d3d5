#pragma once
// One drawn line of a treatment on the Mollier chart: consecutive points joined in one colour
// (device coordinates).
#include <QPointF>
#include <vector>

struct TreatmentRun
{
    bool winter = false;          // red when set, blue otherwise
    std::vector<QPointF> points;  // device pixels, not clipped
};
