#include "sections/humidifiers/CUmidifVapore.h"

#include "sections/core/SectionKind.h"

CUmidifVapore::CUmidifVapore(ISectionUnit* unit) : CUmidificatore(unit, kSteamHumidifier)
{
    ApplyKind(kSteamHumidifier);
}
