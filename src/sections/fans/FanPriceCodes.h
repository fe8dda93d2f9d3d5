#pragma once
// The price-list codes of a housed fan's drive parts that are made from the parts' data: the
// catalogue motor under the code of its efficiency class (a two-, four- or six-pole motor of
// 0.75 kW or more is listed with "-EFF1", of 7.4 kW or more with "-EFF3"), and a pulley's taper
// bush by its size and the bore of the shaft it sits on ("BUS_<size>-<bore>"). Stateless.
#include "sections/fans/FanMotor.h"

#include <QString>

namespace FanPriceCodes {

// 0 (no class code), 1 or 2, by the motor's type (poles) and rated power.
int EfficiencySuffixClass(const FanMotor& motor);
QString MotorCode(const FanMotor& motor);
// Empty when the pulley names no bush or the shaft is unknown.
QString BushCode(const QString& bush, double bore);

} // namespace FanPriceCodes
