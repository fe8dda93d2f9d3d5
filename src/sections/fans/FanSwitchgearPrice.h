#pragma once
// The price items of a fan section's inverter and isolator switch from the price list's own
// tables: [PREZZI INVERTER] by the inverter and its kind (the price, the model and the row's
// text "Inverter IP20 potenza 4.00 kw"; an IP20 inverter of 22 kW or more is sold as IP21), and
// [PREZZI SEZIONATORE] by the switch, for a single- or two-speed motor (the switch with its
// model, then its two further parts at no price). A row the price list lacks gives one item
// with the invalid price, so that the section's price is known to be missing.
// Stateless; reads the price database of the application's sessions.
#include "sections/core/priceInfo.h"
#include "sections/fans/FanSwitchgear.h"

#include <vector>

namespace FanSwitchgearPrice {

constexpr const char* kInverterCode = "MO003";   // bill-of-materials code of the inverter
constexpr const char* kIsolatorCode = "MO004";   // of the isolator switch's last part

// `inverter` as FanSwitchgear chose it (id and the power on its kind's column); `kind` the
// section's inverter kind (FanDriveAccessories). The item's model text is its Testo3.
priceInfo Inverter(const FanPart& inverter, int kind, double quantity);
std::vector<priceInfo> Isolator(const FanPart& isolator, bool twoSpeedMotor, double quantity);

} // namespace FanSwitchgearPrice
