#pragma once
// Writes a fan's chart as an SVG file: static pressure against flow (the least-squares fit of the
// fan's curve) at five speeds down from the maximum, the system parabola through the duty point
// and the duty point itself. Stateless.
#include "makers/fans/FanModel.h"
#include "makers/fans/FanOperatingPoint.h"

#include <QString>
#include <optional>

namespace FanChartWriter {

// `density` in kg/m³; sizes in pixels. False with `error` when the file cannot be written.
bool Write(const FanModel& fan, const std::optional<FanOperatingPoint>& duty, double density,
           int width, int height, const QString& file, QString& error);

} // namespace FanChartWriter
