#include "pricing/ReportValueRules.h"

#include "platform/AWeighting.h"

#include <array>
#include <cmath>
#include <utility>

namespace {
// Upper limits of the EN 13053 velocity classes V1 to V8, m/s.
constexpr std::array<double, 8> kVelocityLimits{1.6, 1.8, 2.0, 2.2, 2.5, 2.8, 3.2, 3.6};
// Upper limits of the power classes P1 to P6 as a share of the reference power.
constexpr std::array<double, 6> kPowerLimits{0.85, 0.90, 0.95, 1.00, 1.06, 1.12};
constexpr double kReferencePressure = 450.0;   // Pa
constexpr double kFlowAllowance = 0.08;        // m³/s
constexpr double kPressureExponent = 0.925;
constexpr double kFlowExponent = 0.95;
// Upper size and option price of each band of the size table.
constexpr std::array<std::pair<int, int>, 11> kOptionPrices{{{1, 250}, {2, 300}, {13, 250}, {15, 400}, {16, 500},
                                                              {17, 600}, {18, 650}, {19, 700}, {20, 750}, {21, 800},
                                                              {23, 900}}};
constexpr int kLargestOptionPrice = 900;
// Lower efficiency limits of the heat-recovery classes H1 to H5, %.
constexpr std::array<double, 5> kRecoveryLimits{71.0, 64.0, 55.0, 45.0, 36.0};
constexpr double kHemisphere = 6.2831854;   // 2 pi, m² of a hemisphere of 1 m radius

template <size_t N>
int ClassIndex(const std::array<double, N>& limits, double value)
{
    for (size_t i = 0; i < N; ++i)
        if (value <= limits[i])
            return static_cast<int>(i) + 1;
    return static_cast<int>(N) + 1;
}
} // namespace

QString ReportValueRules::VelocityClass(double v)
{
    const double cut = std::trunc(v * 100.0) / 100.0;
    if (cut <= 0.0)
        return QString();
    return QStringLiteral("V%1").arg(ClassIndex(kVelocityLimits, cut));
}

double ReportValueRules::ReferenceFanPower(double pressure, double flow)
{
    return std::pow(pressure / kReferencePressure, kPressureExponent) * std::pow(flow + kFlowAllowance, kFlowExponent);
}

QString ReportValueRules::FanPowerClass(double power, double pressure, double flow)
{
    if (pressure <= 0.0 || flow <= 0.0)
        return QString();
    return QStringLiteral("P%1").arg(ClassIndex(kPowerLimits, power / ReferenceFanPower(pressure, flow)));
}

int ReportValueRules::OptionPrice(int idMacchina, bool eurovent)
{
    if (eurovent || idMacchina < 1)
        return 0;
    for (const auto& [upTo, price] : kOptionPrices)
        if (idMacchina <= upTo)
            return price;
    return kLargestOptionPrice;
}

QString ReportValueRules::CompleteDesignation(const QString& designation, const QString& thicknessText)
{
    if (!designation.endsWith(QLatin1Char('-')))
        return designation;
    return designation + thicknessText.mid(1);
}

QString ReportValueRules::RecoveryClass(double efficiency)
{
    if (efficiency <= 0.0)
        return QStringLiteral("-");
    for (size_t i = 0; i < kRecoveryLimits.size(); ++i)
        if (efficiency >= kRecoveryLimits[i])
            return QStringLiteral("H%1").arg(i + 1);
    return QStringLiteral("H%1").arg(kRecoveryLimits.size() + 1);
}

double ReportValueRules::RadiatedLevel(double level, int band, double faceArea)
{
    const double weighting = band < 0 ? 0.0 : AWeighting::kOctaveBands[static_cast<size_t>(band)];
    return level + weighting - 10.0 * std::log10(kHemisphere / faceArea);
}
