#pragma once
// The value text of a fan chart, as report cells and the chart window carry it: ";"-terminated
// fields with no blanks: the curve count; per curve "value;flowMin;flowMax;colour;kind;flag;
// showLabel;labelPos;text;pointCount;" and its points "x;y;" (numbers "%.2f"); then "1;" or "0;"
// for the logarithmic scale. Stateless.
#include "platform/charts/FanChartCurve.h"

#include <optional>

namespace FanChartText {

// Empty when a curve's text holds ";" (it would split the fields) or a curve has no point.
std::optional<QString> Write(const FanChart& chart);
// Fields are split at every ";" and read whole; a text that ends early leaves the missing fields
// 0 (a missing point count means no points); a field that is no number reads as 0.
FanChart Read(const QString& text);

} // namespace FanChartText
