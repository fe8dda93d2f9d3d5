#pragma once
// The drip tray under a humidifier or a filter: a sheet with 30 mm upstands on its four sides, L x W mm in
// plan. Its weight is taken at the standard sheet thickness (never a negative or zero thickness).
namespace DripTray {

constexpr double kUpstand = 30.0;          // mm
constexpr double kSheetThickness = 1.5;    // mm, the standard sheet of the trays
constexpr double kSteelDensity = 7.85;     // kg per m² and mm of thickness

// m²: (L·W + 2·30·W + 2·30·L) / 1 000 000.
double Area(double length, double width);
// kg of a tray of `area` m².
double Weight(double area);

} // namespace DripTray
