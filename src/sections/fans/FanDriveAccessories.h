#pragma once
// The fan section's accessories that name its speed control and its isolator switch: accessory
// 214 the inverter kind (none, IP20, IP51, with an isolator, IP66), each kind rated on its own
// power column of the catalogue's INVERTER table; accessory 269 the isolator switch (with,
// without). Stateless.
#include <optional>

namespace FanDriveAccessories {

constexpr int kInverterAccessory = 214;
constexpr int kNoInverter = 572;
constexpr int kInverterIp20 = 573;          // rated on POTENZA
constexpr int kInverterIp51 = 615;          // POTENZA1
constexpr int kInverterWithIsolator = 760;  // POTENZA2
constexpr int kInverterIp66 = 775;          // POTENZA3

constexpr int kIsolatorAccessory = 269;
constexpr int kWithIsolator = 724;
constexpr int kWithoutIsolator = 725;

// The INVERTER power column (0 POTENZA ... 3 POTENZA3) of an inverter kind; none for "no
// inverter" and for a value that names no kind.
std::optional<int> PowerColumn(int inverterKind);

} // namespace FanDriveAccessories
