#pragma once
// The motor technology of a chosen plug fan, read from the maker's designation and article code:
// an EC motor (Gebhardt "PFP", every ebm-papst plug fan, Ziehl-Abegg "/H01", "/A01" or a "GR"
// type), a permanent-magnet motor (Gebhardt "-BI-" and "RDP", Ziehl-Abegg "PMblue IE4" "/2P61",
// "/0P61") or the Ziehl-Abegg "AMblue IE3" motor ("/2A41", "/0A41"). A belt-driven fan has none
// of them. Plain value.
#include "sections/fans/FanCandidate.h"

struct FanMotorTechnology
{
    bool ec = false;
    bool permanentMagnet = false;
    bool amBlue = false;

    static FanMotorTechnology Of(const FanCandidate& fan);
    // The motor controls the fan's speed itself: any ebm-papst fan, or an EC or permanent-magnet
    // motor of the other makers.
    bool ControlsSpeed(FanMaker maker) const;
};
