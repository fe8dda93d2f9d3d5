#pragma once
// A point in mm, kept in a module's list of wall points. A plain value.
struct CMyPoint
{
    double X = 0.0;
    double Y = 0.0;
    double Z = 0.0;

    bool operator==(const CMyPoint&) const = default;
};
