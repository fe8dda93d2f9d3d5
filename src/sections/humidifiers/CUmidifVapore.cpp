#include "sections/humidifiers/CUmidifVapore.h"

#include "sections/core/SectionKind.h"

CUmidifVapore::CUmidifVapore(COffer* offer) : CUmidificatore(offer, kSteamHumidifier)
{
    ApplyKind(kSteamHumidifier);
}
