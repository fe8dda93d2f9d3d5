#pragma once
// The fixed positions of a heat-recovery section's first sixteen price items. Every position is
// always present (price 0 and quantity 0 while unused), so that the section and its kinds can
// address an item by its position; the filter banks, extra bird screens and the carpentry sheets
// follow behind them.
namespace RecoveryPriceSlots {

constexpr int kActuator = 0;              // ACC01: shown with the actuator rows, never charged
constexpr int kJoint = 1;                 // GIUNTI, per metre of damper perimeter
constexpr int kSmallControl = 2;          // COMMANSER1, damper face up to 0.5 m²
constexpr int kOutdoorDamper = 3;         // the dampers, in damper order
constexpr int kOutdoorLouvre = 6;         // the rain louvres, in damper order
constexpr int kSizeClassAccessory = 9;    // ACC05A/B/C by the unit size number, never charged
constexpr int kMediumControl = 11;        // COMMANSER2, face over 0.5 m² up to 1.2 m²
constexpr int kLargeControl = 12;         // COMMANSER3, face over 1.2 m²
constexpr int kExchanger = 13;            // the exchanger itself
constexpr int kBirdScreen = 14;           // RETEANTIVOLATILIxSERRANDE, per m² of damper face
constexpr int kCount = 16;

} // namespace RecoveryPriceSlots
