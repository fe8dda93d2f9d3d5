#include "makers/fans/PolynomialFit.h"

#include <algorithm>
#include <cmath>

namespace PolynomialFit {

namespace {

// Solves the square system a·c = b in place by Gaussian elimination with partial pivoting.
bool Solve(std::vector<std::vector<double>>& a, std::vector<double>& b)
{
    const size_t n = b.size();
    for (size_t col = 0; col < n; ++col) {
        size_t pivot = col;
        for (size_t r = col + 1; r < n; ++r)
            if (std::fabs(a[r][col]) > std::fabs(a[pivot][col]))
                pivot = r;
        if (std::fabs(a[pivot][col]) < 1e-300)
            return false;
        std::swap(a[col], a[pivot]);
        std::swap(b[col], b[pivot]);
        for (size_t r = col + 1; r < n; ++r) {
            const double f = a[r][col] / a[col][col];
            for (size_t c = col; c < n; ++c)
                a[r][c] -= f * a[col][c];
            b[r] -= f * b[col];
        }
    }
    for (size_t i = n; i-- > 0;) {
        double s = b[i];
        for (size_t c = i + 1; c < n; ++c)
            s -= a[i][c] * b[c];
        b[i] = s / a[i][i];
    }
    return true;
}

} // namespace

std::vector<double> Fit(const std::vector<double>& x, const std::vector<double>& y, int degree)
{
    const size_t terms = static_cast<size_t>(degree) + 1;
    if (degree < 0 || x.size() != y.size() || x.size() < terms)
        return {};
    double scale = 0.0;
    for (double v : x)
        scale = std::max(scale, std::fabs(v));
    if (scale == 0.0)
        return {};
    std::vector<std::vector<double>> normal(terms, std::vector<double>(terms, 0.0));
    std::vector<double> rhs(terms, 0.0);
    for (size_t i = 0; i < x.size(); ++i) {
        const double t = x[i] / scale;
        std::vector<double> powers(2 * terms - 1, 1.0);
        for (size_t k = 1; k < powers.size(); ++k)
            powers[k] = powers[k - 1] * t;
        for (size_t r = 0; r < terms; ++r) {
            rhs[r] += powers[r] * y[i];
            for (size_t c = 0; c < terms; ++c)
                normal[r][c] += powers[r + c];
        }
    }
    if (!Solve(normal, rhs))
        return {};
    for (size_t k = 0; k < terms; ++k)
        rhs[k] /= std::pow(scale, static_cast<double>(k));
    return rhs;
}

double Evaluate(const std::vector<double>& coefficients, double x)
{
    double y = 0.0;
    for (size_t k = coefficients.size(); k-- > 0;)
        y = y * x + coefficients[k];
    return y;
}

} // namespace PolynomialFit
