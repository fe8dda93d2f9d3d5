#pragma once
// A rectangle by its edges, in mm: x from / to, y from / to. A rectangle made without values is
// unset (all four -1.0).
#include <cmath>

struct DRect
{
    double x1 = -1.0;
    double x2 = -1.0;
    double y1 = -1.0;
    double y2 = -1.0;

    DRect() = default;
    DRect(double ax1, double ax2, double ay1, double ay2) : x1(ax1), x2(ax2), y1(ay1), y2(ay2) {}
    // From integer screen edges: x1 = left, x2 = right, y1 = bottom, y2 = top.
    static DRect FromEdges(int left, int top, int right, int bottom) { return DRect(left, right, bottom, top); }

    double Width() const { return std::fabs(x2 - x1); }
    double Height() const { return std::fabs(y2 - y1); }
    void SetUnset() { x1 = x2 = y1 = y2 = -1.0; }
    bool operator==(const DRect&) const = default;
};
