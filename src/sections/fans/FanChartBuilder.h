#pragma once
// The chart of a chosen fan from the maker's fan data: its static pressure curve at its maximum
// speed and at four lower speeds (the fan laws: flow ∝ n, pressure ∝ ρ n²), the curve at its
// working speed, the system parabola through the duty point, the lines of constant static
// efficiency (three, 5 % apart below the best, whole percent) and of constant shaft power (round
// kW across the chart's range, power ∝ ρ n³), and the duty point itself, labelled. Stateless.
#include "makers/fans/FanModel.h"
#include "platform/charts/FanChartCurve.h"
#include "sections/fans/FanCandidate.h"

#include <optional>

class CMakerEngines;

namespace FanChartBuilder {

constexpr int kSpeedCurves = 5;
constexpr int kCurvePoints = 24;

// The fan of the shipped data that `fan` is: the same article, or (second maker) the same series
// and impeller diameter. Null when the data no longer hold it.
const FanModel* FindModel(const CMakerEngines& engines, const FanCandidate& fan);
// Empty curves when `model` is null.
FanChart Build(const FanModel* model, const FanCandidate& fan, double density);

} // namespace FanChartBuilder
