#pragma once
// Least-squares polynomial fits y ≈ c0 + c1 x + ... + cd x^d. The fit is solved in x scaled to
// [0, 1] (well conditioned) and returned as plain coefficients of x. Pure functions.
#include <vector>

namespace PolynomialFit {

// Coefficients c0..cd; empty when there are fewer points than coefficients.
std::vector<double> Fit(const std::vector<double>& x, const std::vector<double>& y, int degree);
double Evaluate(const std::vector<double>& coefficients, double x);

} // namespace PolynomialFit
