#include "pricing/EuroventClass.h"

#include "platform/NumberUtil.h"

#include <array>
#include <cmath>

namespace {

struct Reference
{
    double velocity;     // m/s
    double efficiency;   // %, heat recovery
    double drop;         // Pa, heat recovery
    double grade;        // N, fan efficiency grade
};

constexpr std::array<Reference, 5> kReferences{{{1.4, 83, 250, 64}, {1.6, 78, 230, 62}, {1.8, 73, 210, 60},
                                                 {2.0, 68, 190, 57}, {2.2, 63, 170, 52}}};
constexpr double kCriterion1Limit = 9.0;   // °C: t above it is criterion 2
constexpr double kVelocityExponent = 1.4;
constexpr double kSmallFanLimit = 10.0;    // kW, where the efficiency curve changes
constexpr double kWattsPerKilowatt = 1000.0;
constexpr double kFallbackShare = 0.1;

double FanEfficiency(double power, double grade)
{
    const double kw = power / kWattsPerKilowatt;
    return kw <= kSmallFanLimit ? 4.56 * std::log(kw) - 10.5 + grade : 1.1 * std::log(kw) - 2.6 + grade;
}

double VelocityCorrection(const EuroventClass::Side& side, double vref, double recoveryDrop)
{
    return side.velocity > 0.0 ? (1.0 - std::pow(vref / side.velocity, kVelocityExponent)) * (side.internalDrop - recoveryDrop)
                               : 0.0;
}

int Criterion(const EuroventClass::Inputs& in)
{
    if (in.fixedCriterion != 0)
        return in.fixedCriterion;
    if (!in.temperature)
        return 3;
    return *in.temperature > kCriterion1Limit ? 2 : 1;
}

// Reference power of one side (W) for class `ref`; none when the iteration does not settle.
std::optional<double> SidePower(const EuroventClass::Inputs& in, const EuroventClass::Side& side, const Reference& ref,
                                int criterion, bool supply)
{
    const bool c1 = criterion == 1;
    const double recoveryDrop = c1 ? side.recoveryDrop : 0.0;
    double corrections = VelocityCorrection(side, ref.velocity, recoveryDrop);
    if (c1) {
        corrections += side.recoveryDrop - ref.drop;
        corrections += (ref.efficiency - in.recovery + side.heaterCorrection) *
                       EuroventClass::HeatRecoveryWeight(*in.temperature) * (1.0 - in.airRatio);
    }
    const double difference = side.fanPressure - corrections;
    if (supply && side.fanPressure <= 0.0)
        return 0.0;
    double estimate = difference * side.flow / (ref.grade / 100.0);
    if (c1 && estimate <= 0.0)
        estimate = side.flow * kFallbackShare / (ref.grade / 100.0);
    return EuroventClass::IterateReferencePower(estimate, difference, side.flow, ref.grade, c1, !supply);
}

} // namespace

double EuroventClass::RecoveryAirRatio(double returnFlow, double bypassFlow, double supplyFlow)
{
    return supplyFlow > 0.0 ? (returnFlow - bypassFlow) / supplyFlow : 0.0;
}

double EuroventClass::HeatRecoveryWeight(double t) { return 8.1 - (0.0035 * t + 0.79) * t; }

std::optional<double> EuroventClass::IterateReferencePower(double estimate, double difference, double flow,
                                                           double grade, bool criterion1, bool stopAtNonPositive)
{
    double power = estimate;
    int repeats = 0;
    for (int step = 0; step < kMaxSteps; ++step) {
        if (power <= 0.0 && stopAtNonPositive)
            return power;
        const double before = power;
        if (power > 0.0) {
            const double efficiency = FanEfficiency(power, grade);
            if (efficiency > 0.0)
                power = difference * flow / (efficiency / 100.0);
            if (criterion1 && power < 0.0)
                power = flow * kFallbackShare / (grade / 100.0);
        }
        if (RoundTo(2, power) == RoundTo(2, before) && ++repeats == 2)
            return power;
    }
    return std::nullopt;
}

EuroventClass::Result EuroventClass::Evaluate(const Inputs& in)
{
    Result result;
    result.criterion = Criterion(in);
    if (!in.hasFan)
        return result;
    result.euroventClass = kClassE;
    for (size_t c = 0; c < kReferences.size(); ++c) {
        const std::optional<double> supply = SidePower(in, in.supply, kReferences[c], result.criterion, true);
        const std::optional<double> exhaust =
            in.exhaust.velocity > 0.0 ? SidePower(in, in.exhaust, kReferences[c], result.criterion, false) : 0.0;
        if (!supply || !exhaust)
            continue;   // the iteration did not settle: the class is not met
        result.referencePower = (*supply + *exhaust) / kWattsPerKilowatt;
        // A unit without a reference power meets no class.
        result.powerRatio = result.referencePower > 0.0
                                ? RoundTo(2, (in.supply.fanPower + in.exhaust.fanPower) / result.referencePower)
                                : 0.0;
        if (result.referencePower > 0.0 && result.powerRatio <= 1.0) {
            result.euroventClass = static_cast<int>(c);
            return result;
        }
    }
    return result;
}

const char* EuroventClass::ClassText(int euroventClass)
{
    constexpr std::array<const char*, 7> kTexts{" A+", " A", " B", " C", " D", " E", "N.A."};
    return euroventClass >= 0 && euroventClass < static_cast<int>(kTexts.size()) ? kTexts[static_cast<size_t>(euroventClass)]
                                                                                  : "";
}
