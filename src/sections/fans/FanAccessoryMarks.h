#pragma once
// Which of the fan section's motor and execution options its accessory grid offers, by the maker
// and the chosen fan: the motor efficiency (270) only on the second maker's housed fans, whose
// motors are the catalogue's (its plug fans come with a premium-efficiency motor); the Modbus link (288) only at the third maker; the fan painting (280) only at the
// second maker and the thermal protection (279) at the first and second, neither of them on the
// second maker's EC plug fans; the speed-control board (285) and the potentiometer (277) only on a
// fan whose motor is EC, permanent-magnet or AMblue; the inverter kind (214) not on a chosen fan
// with such a motor, which drives itself through its own electronics. An option that is not offered
// is greyed in the grid and keeps its value. The maker also limits the thermal protection's value: the first
// maker's fans come with PTC thermistors or its own protection, the second maker has none of its
// own. Stateless.
#include "sections/fans/FanCandidate.h"
#include "sections/fans/FanDriveAccessories.h"

#include <vector>

namespace FanAccessoryMarks {

constexpr int kMotorEfficiencyAccessory = 270;
constexpr int kThermalProtectionAccessory = 279;
constexpr int kThermistors = 761, kThermalContacts = 762, kMakersProtection = 773;
constexpr int kPaintingAccessory = 280;
constexpr int kModbusAccessory = 288;
constexpr int kControlBoardAccessory = 285;
constexpr int kPotentiometerAccessory = 277;
constexpr int kInverterAccessory = FanDriveAccessories::kInverterAccessory;

struct Mark
{
    int accessory = 0;
    bool greyed = false;
    bool operator==(const Mark&) const = default;
};

// Every option above, greyed or offered, for a section of `maker` whose fan type is a plug fan
// (`plugFan`) or a housed fan; `chosen` is the section's fan (null while none is chosen: the options
// that follow the fan are then offered).
std::vector<Mark> Of(FanMaker maker, bool plugFan, const FanCandidate* chosen);
// The thermal protection `value` (an id of accessory 279) the maker's fans take.
int ThermalProtectionFor(FanMaker maker, int value);

} // namespace FanAccessoryMarks
