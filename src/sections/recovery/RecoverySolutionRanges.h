#pragma once
// Range checks of a stored or imported exchanger solution, field by field, against what the
// exchanger engines can answer: counts at least 1, dimensions within the catalogue's range,
// weights and prices above 0, pressure drops within the engines' limit, efficiencies 0…100 %.
// A text of the right types can still carry figures no exchanger has (a count of −3, a depth of
// 9 km); such a solution must not price or measure the section. Pure functions.
#include <QString>
#include <optional>

struct WheelSolution;
struct PlateExchangerSolution;

class RecoverySolutionRanges
{
public:
    // The first field out of its range, as "name = value"; empty when every field is within.
    static std::optional<QString> OutOfRange(const WheelSolution& solution);
    static std::optional<QString> OutOfRange(const PlateExchangerSolution& solution);
};
