#pragma once
// A point of a wall polyline, mm.
struct CMyPoint
{
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    bool operator==(const CMyPoint&) const = default;
};
