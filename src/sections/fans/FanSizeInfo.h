#pragma once
// How a fan stands in its unit size ([INFO VENTILATORI] of the unit's machine): its
// anti-vibration mounts (height, offset, number), the base profile's height, the motor support
// (width, height), a note and the base rails' weight per metre; then the rules of the fan's size
// and kind: 65 mm profiles under 710, 800 and 900 mm impellers (under a 1000 mm one too, but
// 90 mm with the motor at 176), 90 mm under a plug fan, 50 mm mount offset above 710 mm, and a
// 140 mm motor support over a profile above 55 mm. An ebm-papst fan below 630 mm stands on its own
// frame: every value is 0. Without a row the values stay unknown (-1, no mounts). Plain value.
#include "sections/fans/FanCandidate.h"

#include <QString>

struct FanSizeInfo
{
    int mountHeight = kUnknown;      // mm of the anti-vibration mounts
    int mountOffset = kUnknown;      // mm
    int mounts = 0;                  // number of anti-vibration mounts
    int profileHeight = kUnknown;    // mm of the base profile (65 or 90)
    int supportWidth = kUnknown;     // mm of the motor support
    int supportHeight = kUnknown;    // mm of the motor support
    QString note;
    double railWeightPerMetre = -1.0;   // kg/m of the base rails

    static constexpr int kUnknown = -1;
    static constexpr int kMotorAtEndOutlet = 176;   // accessory 52: the motor position that takes a 90 mm profile

    // The information of unit size `machineId` for a fan of `diameter` mm at `maker`, a plug fan
    // or not, with the motor position `outlet` (accessory 52).
    static FanSizeInfo Load(int machineId, int diameter, FanMaker maker, bool plug, int outlet);
    // The size rules over the row's values.
    void ApplyFanRules(int diameter, bool plug, int outlet);
    // The mounts' height counts in the fan's height (-1 unknown counts as 0).
    int MountHeightOrZero() const { return mountHeight > 0 ? mountHeight : 0; }
};
