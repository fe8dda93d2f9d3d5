#include "makers/recovery/WheelMatrix.h"

#include "makers/coil/HeatExchangerEffectiveness.h"
#include "makers/recovery/LaminarChannel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kMm = 0.001;
constexpr double kHalf = 180.0;            // degrees of each stream's half
constexpr double kFullTurn = 360.0;
constexpr double kRotationConstant = 9.0;  // Kays–London
constexpr double kRotationExponent = 1.93;
constexpr int kCondensateSteps = 4;
constexpr double kWaterSpecificHeat = 4186.0;   // J/(kg·K), liquid water near 20 °C (Incropera, Table A.6)
constexpr double kSecondsPerHour = 3600.0;

} // namespace

WheelMatrix::WheelMatrix(double diameter, double depth, double purgeAngle, const RecoveryAir& air)
    : m_dDiameter(diameter * kMm), m_dDepth(depth * kMm), m_dPurge(purgeAngle), m_air(air)
{
}

double WheelMatrix::FaceArea() const
{
    return std::numbers::pi / 4.0 * m_dDiameter * m_dDiameter * (1.0 - kHubShare * kHubShare);
}

double WheelMatrix::MatrixMass() const { return kFoilDensity * (1.0 - kPorosity) * FaceArea() * m_dDepth; }

double WheelMatrix::RotationFactor(double crStar)
{
    if (crStar <= 0.0)
        return 0.0;
    return std::max(0.0, 1.0 - 1.0 / (kRotationConstant * std::pow(crStar, kRotationExponent)));
}

double WheelMatrix::MoistureShare(int rotorType)
{
    switch (rotorType) {
    case 2:
        return 0.7;
    case 5:
        return 0.9;
    case 7:
        return 1.0;
    default:
        return 0.0;
    }
}

double WheelMatrix::DropOf(double flow, double temp, double humidity, double faceShare) const
{
    const double rho = m_air.Density(temp, humidity);
    const double u = RecoveryAir::MassFlow(flow) / (rho * FaceArea() * faceShare * kPorosity);
    return LaminarChannel::PressureDrop(LaminarChannel::kSineChannelFanningFRe, m_air.Viscosity(temp), u, m_dDepth,
                                        kHydraulicDiameter, rho);
}

WheelRating WheelMatrix::Rate(const WheelStream& outdoor, const WheelStream& exhaust, int rotorType, double rpm) const
{
    WheelRating r;
    const double supplyShare = (kHalf - m_dPurge) / kFullTurn;
    const double exhaustShare = kHalf / kFullTurn;
    const RecoveryAirState oIn = m_air.FromHumidity(outdoor.temp, outdoor.humidity);
    const RecoveryAirState eIn = m_air.FromHumidity(exhaust.temp, exhaust.humidity);
    const double ms = RecoveryAir::MassFlow(outdoor.flow), me = RecoveryAir::MassFlow(exhaust.flow);
    const double cs = ms * m_air.SpecificHeat(outdoor.temp, outdoor.humidity);
    const double ce = me * m_air.SpecificHeat(exhaust.temp, exhaust.humidity);
    const double cmin = std::min(cs, ce), cmax = std::max(cs, ce);

    const double areaDensity = 4.0 * kPorosity / kHydraulicDiameter;   // m² per m³ of matrix
    const double hs = LaminarChannel::HeatTransferCoefficient(LaminarChannel::kSineChannelNusselt, m_air.Conductivity(outdoor.temp), kHydraulicDiameter);
    const double he = LaminarChannel::HeatTransferCoefficient(LaminarChannel::kSineChannelNusselt, m_air.Conductivity(exhaust.temp), kHydraulicDiameter);
    const double volume = FaceArea() * m_dDepth;
    const double ua = 1.0 / (1.0 / (hs * areaDensity * volume * supplyShare) + 1.0 / (he * areaDensity * volume * exhaustShare));
    const double matrixRate = MatrixMass() * kFoilSpecificHeat * rpm / 60.0;
    r.effectiveness = HeatExchangerEffectiveness::Counterflow(ua / cmin, cmin / cmax) * RotationFactor(matrixRate / cmin);

    const double dt = exhaust.temp - outdoor.temp;
    const double qSensible = r.effectiveness * cmin * dt;
    const double supplyTemp = outdoor.temp + qSensible / cs;
    r.temperatureEfficiency = dt != 0.0 ? (supplyTemp - outdoor.temp) / dt : 0.0;

    double supplyX = oIn.x + MoistureShare(rotorType) * r.temperatureEfficiency * (eIn.x - oIn.x);
    if (MoistureShare(rotorType) == 0.0) {
        // Condensation rotor: the water the exhaust leaves on the cold matrix evaporates into the supply.
        const double exhaustDryOut = exhaust.temp - qSensible / ce;
        const double condensed = std::max(0.0, eIn.x - m_air.SaturationRatio(exhaustDryOut));
        supplyX = oIn.x + condensed * me / ms;
        r.matrixCondensate = me * condensed / 1000.0 * kSecondsPerHour;
    }
    r.supplyOut = m_air.FromRatio(supplyTemp, supplyX);
    const double exhaustH = eIn.h - ms / me * (r.supplyOut.h - oIn.h);
    const double exhaustX = eIn.x - ms / me * (r.supplyOut.x - oIn.x);
    // Water the exhaust cannot hold at its outlet condenses on the extract side (or freezes
    // there below 0 °C) and leaves as liquid at the outlet temperature with its enthalpy.
    r.exhaustOut = m_air.CooledTo(exhaustH, exhaustX);
    for (int i = 0; i < kCondensateSteps && r.exhaustOut.x < exhaustX; ++i) {
        const double water = (exhaustX - r.exhaustOut.x) / 1000.0 * kWaterSpecificHeat * r.exhaustOut.temp;
        r.exhaustOut = m_air.CooledTo(exhaustH - water, exhaustX);
    }
    r.exhaustCondensate = me * (exhaustX - r.exhaustOut.x) / 1000.0 * kSecondsPerHour;
    r.exhaustFrost = (r.exhaustCondensate > 0.0 || r.matrixCondensate > 0.0) && r.exhaustOut.temp < 0.0;

    const double dx = eIn.x - oIn.x;
    r.humidityEfficiency = dx != 0.0 ? (r.supplyOut.x - oIn.x) / dx : 0.0;
    r.exhaustEfficiency = dt != 0.0 ? (exhaust.temp - r.exhaustOut.temp) / dt : 0.0;
    r.exhaustHumidityEfficiency = dx != 0.0 ? (eIn.x - r.exhaustOut.x) / dx : 0.0;
    r.supplyPower = ms * (r.supplyOut.h - oIn.h);
    r.sensiblePower = qSensible;
    r.supplyDrop = DropOf(outdoor.flow, (outdoor.temp + supplyTemp) / 2.0, outdoor.humidity, supplyShare);
    r.exhaustDrop = DropOf(exhaust.flow, (exhaust.temp + r.exhaustOut.temp) / 2.0, exhaust.humidity, exhaustShare);
    r.supplyFaceVelocity = RecoveryAir::MassFlow(outdoor.flow) / m_air.Density(outdoor.temp, outdoor.humidity) / (FaceArea() * supplyShare);
    return r;
}
