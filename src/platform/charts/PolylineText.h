#pragma once
// The value text of an octave-band polyline (a sound spectrum): the k x values, then the k y
// values, each followed by ";". Fields are split at every ";" and read whole ("60" is 60).
// Stateless.
#include <QString>
#include <utility>
#include <vector>

namespace PolylineText {

using Values = std::pair<std::vector<double>, std::vector<double>>;   // x values, y values

QString Write(const std::vector<double>& x, const std::vector<double>& y);   // pairs while both last
Values Read(const QString& text);

} // namespace PolylineText
