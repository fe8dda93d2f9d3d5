#pragma once
// What the results grid tells of a candidate's drive beside its figures, and the keys the
// selection orders its candidates by:
// - the motor-technology code of a plug fan, read from the maker's type and article in this
//   order: 3 an EC motor (a "GR" type, or any third-maker fan), 4 the first maker's PMblue IE4
//   motor ("/2P61", "/0P61"), 2 its AMblue IE3 motor ("/2A41", "/0A41"), 1 a standard motor;
// - the arrangement code of the second maker's fans: 2 the arrangements named "E2", "11-" or
//   a design variant holding "R"; 0 those named "E6", "E7" or a variant holding "K2"; 1 the others;
// - the motor text of the grid: the third maker's plug fans "Brushless", the first maker's plug
//   fans their motor line ("ZAmotbasic", "ECblue", "PMblue IE4", "AMblue IE3"), the second
//   maker's fans their arrangement (belt drive or direct drive), other fans none.
// Stateless.
#include "sections/fans/FanCandidate.h"

namespace FanRowCodes {

constexpr int kStandardMotor = 1;
constexpr int kAmBlueMotor = 2;
constexpr int kEcMotor = 3;
constexpr int kPmBlueMotor = 4;

constexpr int kDirectArrangement = 0;    // "E6", "E7", "K2"
constexpr int kOtherArrangement = 1;
constexpr int kBeltArrangement = 2;      // "E2", "11-", "R"

int MotorCode(const FanCandidate& fan);
// The second maker's arrangement code; 0 for the other makers' fans.
int ArrangementCode(const FanCandidate& fan);
// The text of the grid's motor column (interface language).
QString MotorText(const FanCandidate& fan);

} // namespace FanRowCodes
