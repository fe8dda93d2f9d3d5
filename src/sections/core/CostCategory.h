#pragma once
// The categories of a unit's cost totals, as the costing's summary lists them (14 entries).
// The sections add to the totals of their own parts (fans, drives, motors, dampers, drop
// eliminators, filters, heat exchangers) while they build their price items; the costing
// writes the casing materials, the carpentry, the roof and pallet, the labour, and the rest
// of the sections' costs.
namespace CostCategory {

constexpr int kCount = 14;
constexpr int kMaterials = 0;        // casing materials
constexpr int kDampers = 1;
constexpr int kFans = 2;
constexpr int kDrives = 3;           // pulleys and belts
constexpr int kCarpentry = 4;
constexpr int kMotors = 5;
constexpr int kSections = 7;         // the sections' costs the other categories leave
constexpr int kRoof = 9;             // roof and pallet
constexpr int kDropEliminators = 10;
constexpr int kFilters = 11;
constexpr int kHeatExchangers = 12;  // plate and rotary recovery exchangers
constexpr int kLabour = 13;

} // namespace CostCategory
