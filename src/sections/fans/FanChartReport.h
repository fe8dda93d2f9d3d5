#pragma once
// The printed fan chart of a fan section: a page with the fan's title, its description lines,
// the chart of its curves, its octave sound powers at the outlet and their spectrum, as the
// report writers (PDF, print preview) take it. Stateless.
#include "platform/charts/FanChartCurve.h"
#include "platform/report/ReportDocument.h"

class CVentMandata;

namespace FanChartReport {

constexpr double kPageWidth = 180.0;     // mm
constexpr double kChartHeight = 120.0;   // mm
constexpr double kSpectrumHeight = 45.0; // mm

ReportDocument Build(const CVentMandata& fan, const FanChart& chart);

} // namespace FanChartReport
