#pragma once
// Our own sizing of a high-pressure water atomising system, standing in for the maker's
// library: the water the air must take up (dry-air mass flow times the humidity-ratio rise
// between the inlet and outlet states), the share of the fog that evaporates within the
// section, η = 1 − exp(−L / kEvaporationLength) for a section L mm long (a first-order
// evaporation along the section, constant ours), the water the nozzles must spray, the nozzle
// count split evenly into the independent circuits, the pump and the system's capacity class.
// The request keeps the makers' 16-value record; the answer the result elements the program
// reads. Stateless; any thread.
#include <QString>
#include <array>

class CGas;

struct AtomiserRequest
{
    double outerWidth = 0.0;    // mm
    double outerHeight = 0.0;   // mm
    double airFlow = 0.0;       // m³/h
    double length = 0.0;        // mm, section length
    double pressure = 1.013;    // bar
    double curveOverlap = 0.0;  // %, 0 automatic
    int nozzleChoice = 2;       // 1: 2.8 kg/h nozzles, 2: 4 kg/h nozzles
    int circuits = 4;           // independent circuits, 1 to 4
    int pumpCode = 210;         // 200 + 10 x pump damper + pump material
    int connectionSide = 0;
    double inletTemp = 0.0;     // °C
    double inletRh = 0.0;       // %
    double outletTemp = 0.0;    // °C
    double outletRh = 0.0;      // %
};

struct AtomiserResult
{
    double efficiency = -1.0;    // evaporation efficiency 0..1 (result element 0)
    double waterFlow = -1.0;     // kg/h sprayed (element 1)
    double nozzles = -1.0;       // element 6
    double pumpPower = -1.0;     // kW (element 24)
    double code = -1.0;          // element 25: 0 success
    QString model;               // element 120

    bool operator==(const AtomiserResult&) const = default;
};

namespace HighPressureAtomiser {

constexpr double kEvaporationLength = 600.0;   // mm
constexpr double kMinLength = 900.0;           // mm, the shortest section that holds the nozzles
constexpr double kMinWidth = 588.0;            // mm, allowed outer size of the part
constexpr double kMaxWidth = 2868.0;
constexpr double kMinHeight = 578.0;
constexpr double kMaxHeight = 2858.0;

// Result codes.
constexpr int kOk = 0;
constexpr int kSizeOutside = 2;       // the part is outside the allowed outer size
constexpr int kNoHumidification = 3;  // the outlet is not more humid than the inlet, or above saturation
constexpr int kNoAir = 31;            // no air flow
constexpr int kBeyondClasses = 5;     // more water than the largest system
constexpr int kSectionShort = 4000;   // the section is too short for the nozzle field
constexpr int kBadCircuits = 4010;    // circuits outside 1 to 4

// Capacity classes of the demo systems: kg/h of water, pump kW.
struct CapacityClass
{
    double water;
    double pumpPower;
};
constexpr std::array<CapacityClass, 5> kClasses{{{100.0, 0.55}, {250.0, 1.1}, {500.0, 1.5}, {1000.0, 2.2}, {2000.0, 4.0}}};

double NozzleFlow(int nozzleChoice);   // kg/h of one nozzle
AtomiserResult Size(const AtomiserRequest& request, const CGas& gas);

} // namespace HighPressureAtomiser
