#pragma once
// Monotone piecewise-cubic Hermite interpolation (Fritsch–Carlson) of a table y(x) with rising x.
// Outside the table the end values are held. Immutable after Assign.
#include <vector>

class MonotoneSpline
{
public:
    void Assign(const std::vector<double>& x, const std::vector<double>& y);
    double Value(double x) const;

private:
    std::vector<double> m_x, m_y, m_slope;
};
