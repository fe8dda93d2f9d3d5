#include "makers/recovery/RecoveryDemoData.h"

#include "makers/recovery/RotaryWheelEngine.h"

#include <array>
#include <algorithm>
#include <cmath>

namespace {

// DEMO: the plate models of the demo exchanger range, invented for this program.
constexpr std::array<PlateModel, 7> kPlateModels{{
    {"P20", 2.0, 1.35},
    {"P25", 2.5, 1.20},
    {"P35", 3.5, 1.05},
    {"P45", 4.5, 1.00},
    {"P60", 6.0, 0.95},
    {"C20", 2.0, 2.40, true},
    {"C25", 2.5, 2.20, true},
}};

constexpr double kPlatePricePerM2 = 9.5;          // DEMO, per m² of plate
constexpr double kCasingPricePerMetre = 85.0;     // DEMO, per m of casing edge
constexpr double kPackBasePrice = 180.0;          // DEMO
constexpr double kBypassPrice = 240.0;            // DEMO
constexpr double kCasingKgPerMetre = 3.2;         // DEMO, aluminium profiles and end plates

constexpr double kWheelBasePrice = 900.0;         // DEMO
constexpr double kWheelPricePerMm = 0.9;          // DEMO
constexpr double kWheelPricePerMm2 = 0.00045;     // DEMO, per mm² of face of a 200 mm deep matrix
constexpr double kStandardDepth = 200.0;          // mm
constexpr double kDrivePrice = 350.0;             // DEMO, variable-speed drive
constexpr double kWheelCasingKgPerMetre = 14.0;   // DEMO, steel casing per m of side
constexpr double kSmallestWheel = RotaryWheelEngine::kSmallestWheel;   // mm
constexpr double kLargestWheel = RotaryWheelEngine::kLargestWheel;     // mm
constexpr double kSmallDrive = 40.0;              // W
constexpr double kLargeDrive = 370.0;             // W
constexpr double kSinglePhaseLimit = 2500.0;      // mm

double RotorFactor(int rotorType)
{
    switch (rotorType) {
    case 2:
        return 1.15;   // hygroscopic
    case 5:
        return 1.35;   // sorption
    case 7:
        return 1.50;   // sorption, higher speed
    default:
        return 1.0;    // condensation
    }
}

} // namespace

std::span<const PlateModel> RecoveryDemoData::PlateModels() { return kPlateModels; }

double RecoveryDemoData::PlatePackPrice(double plateArea, double side, double length, double priceFactor, bool bypass)
{
    const double casing = (4.0 * side + 4.0 * length) / 1000.0 * kCasingPricePerMetre;
    return std::round(kPackBasePrice + plateArea * kPlatePricePerM2 * priceFactor + casing + (bypass ? kBypassPrice : 0.0));
}

double RecoveryDemoData::PlateCasingWeight(double side, double length)
{
    return (4.0 * side + 4.0 * length) / 1000.0 * kCasingKgPerMetre;
}

double RecoveryDemoData::WheelPrice(double diameter, double depth, int rotorType, bool variableSpeed)
{
    const double matrix = kWheelPricePerMm2 * diameter * diameter * depth / kStandardDepth;
    const double wheel = kWheelBasePrice + kWheelPricePerMm * diameter + matrix;
    return std::round(wheel * RotorFactor(rotorType) + (variableSpeed ? kDrivePrice : 0.0));
}

double RecoveryDemoData::WheelCasingWeight(double casingSide) { return 4.0 * casingSide / 1000.0 * kWheelCasingKgPerMetre; }

double RecoveryDemoData::WheelDrivePower(double diameter)
{
    const double share = std::clamp((diameter - kSmallestWheel) / (kLargestWheel - kSmallestWheel), 0.0, 1.0);
    return std::round(kSmallDrive + (kLargeDrive - kSmallDrive) * std::pow(share, 1.5));
}

int RecoveryDemoData::WheelDriveVoltage(double diameter) { return diameter <= kSinglePhaseLimit ? 230 : 400; }

int RecoveryDemoData::WheelDrivePhases(double diameter) { return diameter <= kSinglePhaseLimit ? 1 : 3; }
