#include "makers/fans/MonotoneSpline.h"

#include <algorithm>
#include <cmath>

void MonotoneSpline::Assign(const std::vector<double>& x, const std::vector<double>& y)
{
    m_x = x;
    m_y = y;
    const size_t n = x.size();
    m_slope.assign(n, 0.0);
    if (n < 2)
        return;
    std::vector<double> secant(n - 1);
    for (size_t i = 0; i + 1 < n; ++i)
        secant[i] = (y[i + 1] - y[i]) / (x[i + 1] - x[i]);
    m_slope[0] = secant[0];
    m_slope[n - 1] = secant[n - 2];
    for (size_t i = 1; i + 1 < n; ++i)
        m_slope[i] = secant[i - 1] * secant[i] <= 0.0 ? 0.0 : (secant[i - 1] + secant[i]) / 2.0;
    for (size_t i = 0; i + 1 < n; ++i) {
        if (secant[i] == 0.0) {
            m_slope[i] = m_slope[i + 1] = 0.0;
            continue;
        }
        const double a = m_slope[i] / secant[i], b = m_slope[i + 1] / secant[i];
        const double r = a * a + b * b;
        if (r > 9.0) {
            const double t = 3.0 / std::sqrt(r);
            m_slope[i] = t * a * secant[i];
            m_slope[i + 1] = t * b * secant[i];
        }
    }
}

double MonotoneSpline::Value(double x) const
{
    if (m_x.empty())
        return 0.0;
    if (x <= m_x.front())
        return m_y.front();
    if (x >= m_x.back())
        return m_y.back();
    const size_t i = static_cast<size_t>(std::upper_bound(m_x.begin(), m_x.end(), x) - m_x.begin()) - 1;
    const double h = m_x[i + 1] - m_x[i];
    const double t = (x - m_x[i]) / h;
    const double t2 = t * t, t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * m_y[i] + (t3 - 2 * t2 + t) * h * m_slope[i]
         + (-2 * t3 + 3 * t2) * m_y[i + 1] + (t3 - t2) * h * m_slope[i + 1];
}
