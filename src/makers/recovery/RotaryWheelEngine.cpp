#include "makers/recovery/RotaryWheelEngine.h"

#include "makers/recovery/RecoveryAir.h"
#include "makers/recovery/RecoveryDemoData.h"
#include "makers/recovery/RecoveryStatus.h"
#include "makers/recovery/WheelMatrix.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kHpaPerBar = 1000.0;
constexpr double kSmallCasingLimit = 1500.0;   // mm
constexpr double kSmallCasingAllowance = 25.0;   // DEMO, mm of casing over the wheel
constexpr double kLargeCasingAllowance = 50.0;
constexpr double kShallowLimit = 2500.0;       // mm
constexpr double kShallowDepth = 200.0;        // DEMO, standard matrices
constexpr double kDeepDepth = 250.0;
constexpr double kDeeperDepth = 300.0;         // DEMO, the deep matrix of the large wheels
constexpr double kPurgeStep = 2.5;             // degrees per sector code
constexpr double kDriveKg = 10.0;              // DEMO
constexpr double kSealsKg = 5.0;               // DEMO, labyrinth seals (Option16B)
constexpr double kPowerFactor = 0.7;
constexpr int kVariableSpeed = 2;

bool KnownRotor(int type) { return type == 0 || type == 1 || type == 2 || type == 5 || type == 7; }

QChar RotorLetter(int type)
{
    return type == 2 ? QLatin1Char('H') : (type == 5 || type == 7) ? QLatin1Char('S') : QLatin1Char('C');
}

} // namespace

double RotaryWheelEngine::CasingSizeOf(double d) { return d + (d <= kSmallCasingLimit ? kSmallCasingAllowance : kLargeCasingAllowance); }

double RotaryWheelEngine::DepthOf(double d) { return d <= kShallowLimit ? kShallowDepth : kDeepDepth; }

double RotaryWheelEngine::DeepDepthOf(double d) { return d <= kShallowLimit ? kDeepDepth : kDeeperDepth; }

double RotaryWheelEngine::PurgeAngleOf(int code) { return code == kNoPurgeCode || code < 0 ? 0.0 : (code + 1) * kPurgeStep; }

int RotaryWheelEngine::Validate(const WheelRequest& r) const
{
    if (r.OutdoorAirFlow <= 0.0 || r.ExhaustAirFlow <= 0.0)
        return RecoveryStatus::kWheelNoFlow;
    if (r.OutdoorTemperature == r.ExhaustTemperature)
        return RecoveryStatus::kWheelEqualTemperatures;
    if (r.MaxPressureDrop <= 0.0 || r.MaxPressureDrop > kMaxPressureDropLimit)
        return RecoveryStatus::kWheelPressureLimit;
    if (!KnownRotor(r.RotorType))
        return RecoveryStatus::kWheelUnknownRotor;
    return 0;
}

std::vector<double> RotaryWheelEngine::Diameters(const WheelRequest& r) const
{
    if (r.DiameterCode > 0)
        return {(r.DiameterCode + kDiameterCodeOffset) * kDiameterStep};
    const double limit = r.MaxWheelSize > 0.0 ? std::min(r.MaxWheelSize, kLargestWheel) : kLargestWheel;
    std::vector<double> values;
    for (double d = kSmallestWheel; d <= limit + 1e-9; d += kDiameterStep) {
        // The wheel's casing must leave more than kFitMargin of the largest size free.
        if (r.MaxWheelSize > 0.0 && r.MaxWheelSize - kFitMargin <= CasingSizeOf(d))
            break;
        values.push_back(d);
    }
    return values;
}

int RotaryWheelEngine::Calculate(const WheelRequest& request)
{
    m_solutions.clear();
    if (const int status = Validate(request))
        return status;
    const std::vector<double> diameters = Diameters(request);
    if (diameters.empty())
        return RecoveryStatus::kWheelTooLarge;
    const RecoveryAir air(request.AtmosphericPressure / kHpaPerBar);
    int reason = RecoveryStatus::kWheelPressureDrop;
    for (double d : diameters) {
        // The standard matrix first; the deep one when the standard does not pass.
        for (double depth : {DepthOf(d), DeepDepthOf(d)}) {
            const WheelMatrix wheel(d, depth, PurgeAngleOf(request.SectorCode), air);
            if (!Passes(request, wheel, reason))
                continue;
            m_solutions.push_back(Describe(request, wheel, d, depth));
            break;
        }
        if (static_cast<int>(m_solutions.size()) == kMaxSolutions)
            break;
    }
    return m_solutions.empty() ? reason : static_cast<int>(m_solutions.size());
}

bool RotaryWheelEngine::Passes(const WheelRequest& request, const WheelMatrix& wheel, int& reason) const
{
    const WheelStream outdoor{request.OutdoorAirFlow, request.OutdoorTemperature, request.OutdoorHumidity};
    const WheelStream exhaust{request.ExhaustAirFlow, request.ExhaustTemperature, request.ExhaustHumidity};
    const WheelRating design = wheel.Rate(outdoor, exhaust, request.RotorType, request.RotorSpeed);
    if (design.supplyDrop > request.MaxPressureDrop || design.exhaustDrop > request.MaxPressureDrop)
        return false;
    if (reason == RecoveryStatus::kWheelPressureDrop)
        reason = RecoveryStatus::kWheelEfficiency;
    double efficiency = design.temperatureEfficiency;
    if (request.EfficiencyCriterion == 5) {
        efficiency = wheel.Rate({request.OutdoorAirFlow, kReferenceOutdoor, 0.0}, {request.OutdoorAirFlow, kReferenceExhaust, 0.0},
                                request.RotorType, request.RotorSpeed).temperatureEfficiency;
    }
    return efficiency * 100.0 >= request.MinEfficiency;
}

WheelSolution RotaryWheelEngine::Describe(const WheelRequest& r, const WheelMatrix& wheel, double d, double depth) const
{
    const WheelRating w = wheel.Rate({r.OutdoorAirFlow, r.OutdoorTemperature, r.OutdoorHumidity},
                                     {r.ExhaustAirFlow, r.ExhaustTemperature, r.ExhaustHumidity}, r.RotorType, r.RotorSpeed);
    WheelSolution s;
    const bool variableSpeed = r.SpeedControl == kVariableSpeed;
    s.Price = RecoveryDemoData::WheelPrice(d, depth, r.RotorType, variableSpeed);
    s.RecoveryPower = w.supplyPower / 1000.0;
    s.SensiblePower = w.sensiblePower / 1000.0;
    s.TemperatureEfficiency = w.temperatureEfficiency * 100.0;
    s.HumidityEfficiency = w.humidityEfficiency * 100.0;
    s.ExhaustEfficiency = w.exhaustEfficiency * 100.0;
    s.ExhaustHumidityEfficiency = w.exhaustHumidityEfficiency * 100.0;
    s.VariantFlag = variableSpeed ? 1 : 0;
    s.SupplyOutletTemperature = w.supplyOut.temp;
    s.SupplyOutletHumidity = w.supplyOut.humidity;
    s.ExhaustOutletTemperature = w.exhaustOut.temp;
    s.ExhaustOutletHumidity = w.exhaustOut.humidity;
    s.ExhaustCondensate = w.exhaustCondensate;
    s.ExhaustFrost = w.exhaustFrost ? 1 : 0;
    s.MatrixCondensate = w.matrixCondensate;
    s.SolutionCode = static_cast<int>(d / kDiameterStep - kDiameterCodeOffset);
    s.Model = QStringLiteral("DEMO RW-%1%2").arg(d, 0, 'f', 0).arg(RotorLetter(r.RotorType));
    if (depth != DepthOf(d))
        s.Model += QStringLiteral("-%1").arg(depth, 0, 'f', 0);   // the deep matrix
    s.WheelCount = 1;
    s.SupplyPressureDrop = w.supplyDrop;
    s.ExhaustPressureDrop = w.exhaustDrop;
    s.CasingSize = CasingSizeOf(d);
    s.WheelDepth = depth;
    s.WheelDiameter = d;
    s.SolutionRotorSpeed = r.RotorSpeed;
    s.Weight = std::round(wheel.MatrixMass() + RecoveryDemoData::WheelCasingWeight(s.CasingSize) + kDriveKg + (r.Option16B == 1 ? kSealsKg : 0.0));
    const WheelRating eco = wheel.Rate({r.OutdoorAirFlow, kReferenceOutdoor, 0.0}, {r.OutdoorAirFlow, kReferenceExhaust, 0.0},
                                       r.RotorType, r.RotorSpeed);
    s.EcodesignEfficiency = eco.temperatureEfficiency * 100.0;
    s.RecoveryValue0 = static_cast<float>(eco.supplyDrop);
    s.RecoveryValue1 = static_cast<float>(eco.exhaustDrop);
    s.DataSheetFigure = w.supplyFaceVelocity;
    s.DrivePower = RecoveryDemoData::WheelDrivePower(d);
    s.DriveVoltage = RecoveryDemoData::WheelDriveVoltage(d);
    s.DrivePhases = RecoveryDemoData::WheelDrivePhases(d);
    s.DriveCurrent = s.DrivePower / (s.DriveVoltage * kPowerFactor * (s.DrivePhases == 3 ? std::sqrt(3.0) : 1.0));
    if (r.CheckOutdoorAirFlow > 0.0 && r.CheckExhaustAirFlow > 0.0 && r.CheckOutdoorTemperature != r.CheckExhaustTemperature) {
        const WheelRating c = wheel.Rate({r.CheckOutdoorAirFlow, r.CheckOutdoorTemperature, r.CheckOutdoorHumidity},
                                         {r.CheckExhaustAirFlow, r.CheckExhaustTemperature, r.CheckExhaustHumidity}, r.RotorType, r.RotorSpeed);
        s.SummerRecoveryPower = c.supplyPower / 1000.0;
        s.SummerSensiblePower = std::abs(c.sensiblePower) / 1000.0;
        s.SummerExhaustEfficiency = c.exhaustEfficiency * 100.0;
        s.SummerSupplyOutletTemperature = c.supplyOut.temp;
        s.SummerSupplyOutletHumidity = c.supplyOut.humidity;
        s.SummerExhaustOutletTemperature = c.exhaustOut.temp;
        s.SummerExhaustOutletHumidity = c.exhaustOut.humidity;
        s.SummerSupplyPressureDrop = c.supplyDrop;
        s.SummerExhaustPressureDrop = c.exhaustDrop;
        s.SummerTemperatureEfficiency = c.temperatureEfficiency * 100.0;
        s.SummerHumidityEfficiency = c.humidityEfficiency * 100.0;
        s.SummerExhaustHumidityEfficiency = c.exhaustHumidityEfficiency * 100.0;
        s.SummerEfficiency1 = static_cast<float>(s.SummerTemperatureEfficiency);
        s.SummerEfficiency2 = static_cast<float>(s.SummerHumidityEfficiency);
    }
    return s;
}
