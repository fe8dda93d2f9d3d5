#include "pricing/EuroventClass.h"

#include "platform/NumberUtil.h"

#include <algorithm>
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
// The reference classes for the design climate: the recovery's winter (a) and summer (b)
// efficiency and pressure drop.
struct DesignReference
{
    double efficiencyA;   // %
    double dropA;         // Pa
    double efficiencyB;   // %
    double dropB;         // Pa
};

constexpr std::array<DesignReference, 5> kDesignReferences{
    {{83, 167, 81, 222}, {78, 160, 73, 213}, {73, 155, 65, 207}, {68, 151, 58, 202}, {63, 147, 50, 197}}};
constexpr double kCriterion1Limit = 9.0;   // °C: t above it is criterion 2
constexpr double kColdestWinter = -3.0;    // °C: design climates from it count the recovery
constexpr double kWarmSummer = 30.0;       // °C dry bulb
constexpr double kHumidSummer = 17.0;      // °C dew point
constexpr double kMinSummerWeight = 0.15;
constexpr double kMaxSummerWeight = 1.0;
constexpr double kVelocityExponent = 1.4;
constexpr double kSmallFanLimit = 10.0;    // kW, where the efficiency curve changes
constexpr double kWattsPerKilowatt = 1000.0;
constexpr double kFallbackShare = 0.1;
constexpr double kRunAroundLowRatio = 0.6;    // flow ratios beyond which the pair's correction stays
constexpr double kRunAroundHighRatio = 1.2;
constexpr double kNoTemperature = 9999.0;     // the input figure of an evaluation without t
constexpr size_t kLeadingFigures = 3;         // reference power, criterion and class before the class's figures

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

// The three corrections of a side's fan pressure, Pa.
struct Terms
{
    double velocity = 0.0;
    double pressure = 0.0;     // heat-recovery pressure drop
    double efficiency = 0.0;   // heat-recovery efficiency
    double Sum() const { return velocity + pressure + efficiency; }
};

// The corrections of a side for class `ref` in the first evaluation.
Terms FirstCorrections(const EuroventClass::Inputs& in, const EuroventClass::Side& side, const Reference& ref,
                       int criterion)
{
    if (criterion != 1)
        return {VelocityCorrection(side, ref.velocity, 0.0), 0.0, 0.0};
    return {VelocityCorrection(side, ref.velocity, side.recoveryDrop), side.recoveryDrop - ref.drop,
            (ref.efficiency - in.recovery + side.heaterCorrection) * EuroventClass::HeatRecoveryWeight(*in.temperature) *
                (1.0 - in.airRatio)};
}

// The same in the design climate, with the summer share `w`.
Terms DesignCorrections(const EuroventClass::Inputs& in, const EuroventClass::Side& side, size_t c,
                        const EuroventClass::Climate& climate, double w, bool supply)
{
    const DesignReference& ref = kDesignReferences[c];
    const double drop = side.recoveryDrop;
    const double pressure = (drop - ref.dropA) * w + (drop - ref.dropB) * (1.0 - w);
    const double dry = climate.summerDry;
    const double dew = climate.summerDew;
    const double winter = std::max(dry * dry * dry * 2e-4 - dry * dry * 0.0057 + dry * 0.017, 1.0);
    const double summer = dew * dew * 0.0141 - dew * 0.0346 + 2.2;
    const double e = winter * (ref.efficiencyA - in.recovery) * w + summer * (ref.efficiencyB - in.summerRecovery) * (1.0 - w);
    const double efficiency = (supply ? e - (1.0 / w - 1.0) * in.summerRecovery : e) * (1.0 - in.airRatio);
    return {VelocityCorrection(side, kReferences[c].velocity, drop), pressure, efficiency};
}

// Reference power of one side (W) of grade `grade` whose fan pressure is lessened by
// `corrections`; none when the iteration does not settle.
std::optional<double> SidePower(const EuroventClass::Side& side, double corrections, double grade, bool criterion1,
                                bool supply)
{
    const double difference = side.fanPressure - corrections;
    if (supply && side.fanPressure <= 0.0)
        return 0.0;
    double estimate = difference * side.flow / (grade / 100.0);
    if (criterion1 && estimate <= 0.0)
        estimate = side.flow * kFallbackShare / (grade / 100.0);
    return EuroventClass::IterateReferencePower(estimate, difference, side.flow, grade, criterion1, !supply);
}

// The ten figures of one class's evaluation, in the order of EuroventClass::Result::classFigures.
EuroventClass::ClassFigures ClassFiguresOf(double heatRecoveryWeight, const Terms& supply, const Terms& exhaust,
                                      double supplyPower, double exhaustPower, double powerRatio)
{
    return {heatRecoveryWeight, supply.velocity, exhaust.velocity, exhaust.pressure, supply.pressure,
            supply.efficiency,  exhaust.efficiency, supplyPower / kWattsPerKilowatt, exhaustPower / kWattsPerKilowatt,
            powerRatio};
}

// The first class from A+ that the unit meets, each side's corrections for class c given by
// `corrections(side, c, supply)`; `heatRecoveryWeight` the P(t) of the evaluation.
template <typename Corrections>
EuroventClass::Result SearchClass(const EuroventClass::Inputs& in, int criterion, double heatRecoveryWeight,
                                  Corrections corrections)
{
    EuroventClass::Result result;
    result.criterion = criterion;
    if (!in.hasFan)
        return result;
    result.euroventClass = EuroventClass::kClassE;
    const bool c1 = criterion == 1;
    const bool exhaustSide = in.exhaust.velocity > 0.0;   // a missing return side has every term 0
    for (size_t c = 0; c < kReferences.size(); ++c) {
        const double grade = kReferences[c].grade;
        const Terms supplyTerms = corrections(in.supply, c, true);
        const Terms exhaustTerms = exhaustSide ? corrections(in.exhaust, c, false) : Terms{};
        const std::optional<double> supply = SidePower(in.supply, supplyTerms.Sum(), grade, c1, true);
        const std::optional<double> exhaust =
            exhaustSide ? SidePower(in.exhaust, exhaustTerms.Sum(), grade, c1, false) : 0.0;
        if (!supply || !exhaust)
            continue;   // the iteration did not settle: the class is not met
        result.referencePower = (*supply + *exhaust) / kWattsPerKilowatt;
        // A unit without a reference power meets no class.
        result.powerRatio = result.referencePower > 0.0
                                ? RoundTo(2, (in.supply.fanPower + in.exhaust.fanPower) / result.referencePower)
                                : 0.0;
        result.classFigures = ClassFiguresOf(heatRecoveryWeight, supplyTerms, exhaustTerms, *supply, *exhaust, result.powerRatio);
        if (result.referencePower > 0.0 && result.powerRatio <= 1.0) {
            result.euroventClass = static_cast<int>(c);
            return result;
        }
    }
    return result;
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
    const int criterion = Criterion(in);
    const double weight = in.temperature ? HeatRecoveryWeight(*in.temperature) : 0.0;
    return SearchClass(in, criterion, weight, [&in, criterion](const Side& side, size_t c, bool) {
        return FirstCorrections(in, side, kReferences[c], criterion);
    });
}

bool EuroventClass::CountsDesignClimate(const Climate& climate)
{
    const bool warm = climate.summerDry >= kWarmSummer;
    const bool humid = climate.summerDew >= kHumidSummer;
    return (climate.winterDry >= kColdestWinter && (warm || humid)) || (warm && humid);
}

double EuroventClass::SummerWeight(const Climate& climate)
{
    const double ratio = RoundTo(2, (climate.summerDry * 1.805 - climate.summerDew) / 100.0);
    const double w = ratio > 0.0 ? 18.6 * std::pow(ratio, 5.3) : 0.0;
    return std::clamp(w, kMinSummerWeight, kMaxSummerWeight);
}

EuroventClass::Result EuroventClass::EvaluateDesignClimate(const Inputs& in, const Climate& climate, const Result& first)
{
    if (!CountsDesignClimate(climate)) {
        Result same = first;
        same.criterion = 2;
        return same;
    }
    const double w = SummerWeight(climate);
    return SearchClass(in, 1, HeatRecoveryWeight(climate.winterDry), [&in, &climate, w](const Side& side, size_t c, bool supply) {
        return DesignCorrections(in, side, c, climate, w, supply);
    });
}

double EuroventClass::RunAroundRecovery(double efficiency, double flow, double otherFlow)
{
    if (flow <= 0.0)
        return efficiency;
    const double q = otherFlow / flow;
    const double b = q < kRunAroundLowRatio ? 1.0 / kRunAroundLowRatio : q > kRunAroundHighRatio ? 1.0 / kRunAroundHighRatio : 1.0 / q;
    return efficiency * std::sqrt(b);
}

EuroventClass::InputFigures EuroventClass::InputsOf(const Inputs& in, double recoveryAirRatio)
{
    const double t = in.temperature.value_or(kNoTemperature);
    const InputFigures raw{in.supply.internalDrop, in.exhaust.internalDrop, in.supply.recoveryDrop, in.exhaust.recoveryDrop,
                           std::trunc(in.supply.fanPressure), std::trunc(in.exhaust.fanPressure), in.supply.fanPower,
                           in.exhaust.fanPower, in.recovery, in.supply.velocity, in.exhaust.velocity, in.supply.flow,
                           in.exhaust.flow, t, in.airRatio, in.supply.heaterCorrection, in.exhaust.heaterCorrection,
                           recoveryAirRatio};
    InputFigures rounded{};
    std::transform(raw.begin(), raw.end(), rounded.begin(), [](double v) { return RoundTo(2, v); });
    return rounded;
}

EuroventClass::ResultFigures EuroventClass::FiguresOf(const Result& result)
{
    ResultFigures figures{RoundTo(2, result.referencePower), static_cast<double>(result.criterion),
                          static_cast<double>(result.euroventClass)};
    std::transform(result.classFigures.begin(), result.classFigures.end(), figures.begin() + kLeadingFigures,
                   [](double v) { return RoundTo(2, v); });
    return figures;
}

const char* EuroventClass::ClassText(int euroventClass)
{
    constexpr std::array<const char*, 7> kTexts{" A+", " A", " B", " C", " D", " E", "N.A."};
    return euroventClass >= 0 && euroventClass < static_cast<int>(kTexts.size()) ? kTexts[static_cast<size_t>(euroventClass)]
                                                                                  : "";
}
