#pragma once
// A connection size of the catalogue: the text printed on the coil, its inner diameter (the
// rater's velocity check) and its outside diameter (drawings and data sheets).
#include <QString>

struct ConnectionSize
{
    QString text;
    double innerDiameter = 0.0;        // mm
    double outerDiameter = 0.0;        // mm
};
