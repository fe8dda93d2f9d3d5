#include "sections/recovery/RecoverySolutionRanges.h"

#include "makers/recovery/PlateExchangerEngine.h"
#include "makers/recovery/PlateExchangerSolution.h"
#include "makers/recovery/RotaryWheelEngine.h"
#include "makers/recovery/WheelSolution.h"

#include <initializer_list>

namespace {

constexpr double kDeepestWheel = 1000.0;      // mm: the engine's matrices are 200 and 250 mm deep
constexpr double kCasingAllowance = 100.0;    // mm: the largest casing over its wheel
constexpr double kHighestPercent = 100.0;

struct Range
{
    const char* name;
    double value;
    double lo;
    double hi;
    bool openBelow = false;   // the value must be above lo, not only at it
};

std::optional<QString> FirstOutside(std::initializer_list<Range> ranges)
{
    for (const Range& r : ranges) {
        const bool below = r.openBelow ? r.value <= r.lo : r.value < r.lo;
        if (below || r.value > r.hi)
            return QStringLiteral("%1 = %2").arg(QLatin1String(r.name)).arg(r.value);
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> RecoverySolutionRanges::OutOfRange(const WheelSolution& s)
{
    constexpr double kLargest = RotaryWheelEngine::kLargestWheel;
    constexpr double kDrop = RotaryWheelEngine::kMaxPressureDropLimit;
    return FirstOutside({
        {"WheelCount", static_cast<double>(s.WheelCount), 1.0, 4.0},
        {"WheelDiameter", s.WheelDiameter, RotaryWheelEngine::kSmallestWheel, kLargest},
        {"CasingSize", s.CasingSize, s.WheelDiameter, kLargest + kCasingAllowance},
        {"WheelDepth", s.WheelDepth, 0.0, kDeepestWheel, true},
        {"Weight", s.Weight, 0.0, 1e5, true},
        {"Price", s.Price, 0.0, 1e9, true},
        {"SupplyPressureDrop", s.SupplyPressureDrop, 0.0, kDrop},
        {"ExhaustPressureDrop", s.ExhaustPressureDrop, 0.0, kDrop},
        {"TemperatureEfficiency", s.TemperatureEfficiency, 0.0, kHighestPercent},
        {"EcodesignEfficiency", s.EcodesignEfficiency, 0.0, kHighestPercent},
    });
}

std::optional<QString> RecoverySolutionRanges::OutOfRange(const PlateExchangerSolution& s)
{
    constexpr double kLongest = PlateExchangerEngine::kLargestLength * (1.0 + PlateExchangerEngine::kBypassShare);
    return FirstOutside({
        {"PieceCount", static_cast<double>(s.PieceCount), 1.0, 4.0},
        {"rALTEZZA", static_cast<double>(s.rALTEZZA), PlateExchangerEngine::kSmallestSide, PlateExchangerEngine::kLargestSide},
        {"rLUNGHEZZA", static_cast<double>(s.rLUNGHEZZA), PlateExchangerEngine::kShortestLength, kLongest},
        {"rLUNGHBYPASS", static_cast<double>(s.rLUNGHBYPASS), 0.0, static_cast<double>(s.rLUNGHEZZA)},
        {"rPESO", static_cast<double>(s.rPESO), 0.0, 1e5, true},
        {"rPREZZO", s.rPREZZO, 0.0, 1e9, true},
        {"rDPESTERNA", static_cast<double>(s.rDPESTERNA), 0.0, 1e4},
        {"rDPESPULSA", static_cast<double>(s.rDPESPULSA), 0.0, 1e4},
        {"rRAPPTEMP", s.rRAPPTEMP, 0.0, kHighestPercent},
    });
}
