#pragma once
// The library block of a plug fan in the production drawing, by its maker: an ebm-papst fan's
// own type when the block list holds a block of that name, else the block found for the first
// six characters of its type (less its last four characters), else its type as it is; a
// Gebhardt fan "RLM_<the four characters after the designation's first hyphen>-<motor frame>"
// with the motor position (" M1" for accessory 52 at 148 or 176, " M3" at 150, else " M2");
// another maker's designation with "/" made "-" and "_" appended (not for a "GR" fan), its first "4"
// after the first hyphen made "0" for an "AMblue" motor. Every maker but ebm-papst then takes
// the view letter ("L" side view, "P" plan) unless the fan is a "GR" fan. A housed fan's block is
// "TLZ <impeller>" with its motor position (" M1" 148, " M2" 149, " M3" 150, " M4" 176, else " M2")
// and the view letter; its motor's block is "<motor> <view letter><DX or SX by the unit's hand>".
// Pure functions.
#include "sections/fans/FanCandidate.h"
#include "sections/fans/FanMotorTechnology.h"

#include <QString>

#include <functional>

namespace FanBlockName {

// The first block name of the block list that begins with `prefix`; empty when none does.
using FirstBlock = std::function<QString(const QString& prefix)>;

// A "GR" fan: centred on its own frame, without mounts, view letter or trailing "_".
bool IsGrFan(const FanCandidate& fan);
QString PlugFan(const FanCandidate& fan, FanMotorTechnology technology, int motorPosition, bool sideView,
                const FirstBlock& firstBlock);
QString HousedFan(const FanCandidate& fan, int motorPosition, bool sideView);
QString Motor(const QString& description, bool sideView, bool rightHand);

} // namespace FanBlockName
