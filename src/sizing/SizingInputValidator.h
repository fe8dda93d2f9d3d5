#pragma once
// Range checks of the sizing wizard's flow, velocity, altitude, climate and design-temperature
// fields. A check names the first value refused and the text to show; a commit copies the
// edited values over the unit's only when nothing is refused, so a refused form changes nothing.
#include "sizing/InputProblem.h"
#include "sizing/SizingInput.h"
#include "sizing/TreatmentInput.h"

#include <optional>

namespace SizingInputValidator {

constexpr int kTextTemperatureOutOfLimits = 90153;
constexpr int kTextNegativeFlow = 264030;
constexpr int kTextHumidityOutOfRange = 264031;
constexpr int kTextAltitudeOutOfRange = 264032;
constexpr int kTextVelocityNotPositive = 264033;
constexpr int kTextClimateInconsistent = 264034;

constexpr double kAltitudeMin = -500.0;   // m
constexpr double kAltitudeMax = 6000.0;   // m

// Page 1: flows not negative, maximum velocity above 0, altitude within its range; with a
// climate read, the four climate temperatures within the unit's limits and the summer wet bulb
// not above the summer dry bulb.
std::optional<InputProblem> Check(const SizingInput& input);
// Treatment page: the four design temperatures within the unit's limits (limits included), the
// relative humidities within 0–100 % and the flows not negative.
std::optional<InputProblem> Check(const TreatmentInput& input);

// Copies `edited` into `unit` when Check accepts it; otherwise `unit` is left as it was.
std::optional<InputProblem> Commit(const SizingInput& edited, SizingInput& unit);
std::optional<InputProblem> Commit(const TreatmentInput& edited, TreatmentInput& unit);

} // namespace SizingInputValidator
