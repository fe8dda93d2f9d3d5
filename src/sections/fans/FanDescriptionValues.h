#pragma once
// The values of a fan section's placeholder codes in its data sheet and description templates:
// the duty point (1 flow, 2 useful static pressure with the extra allowance, 3 internal drops,
// 4 total and 13 dynamic pressure, 12 speed), the fan (9 article, 10 type, 110 efficiency, the
// sound power 61 and octaves 30-37 outlet, 300-370 inlet), its motor (6 shaft, 7 motor, 88 input
// power, 14 poles, 54 technology, 1999 protection, 9996-9998 the motor lines), its drive
// (5160-5164 pulleys, bushes, belt), its options (98 isolator, 214 and 9214-9216 inverter, 101
// and 558 stand-by fan, 62 insulation, 99 double door) and the energy-rating lines (106-109 and
// 10601-10901 with the unit's rating, 199, 415520), with the fixed caption codes. Texts in the
// print language. An unknown code is "#Err 01"; codes that need a chosen fan give one blank
// while none is chosen. Stateless; UI thread, like the section.
#include <QString>
#include <optional>

class CVentMandata;

class FanDescriptionValues
{
public:
    // Empty for the codes the base section answers (6023, 6024).
    static std::optional<QString> Value(const CVentMandata& fan, int code);
    // The pole text of a motor type: 0 "2", 1 "4", 2 "6", 3 "4/6", 4 "4/8", 5 "2/4", 6 "8",
    // 7 "6/8"; empty for other types.
    static QString PoleText(int motorType);
};
