#pragma once
// A connection size of the catalogue: the text printed on the coil and its inner diameter.
#include <QString>

struct ConnectionSize
{
    QString text;
    double innerDiameter = 0.0;        // mm
};
