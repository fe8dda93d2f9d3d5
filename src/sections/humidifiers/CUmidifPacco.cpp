#include "sections/humidifiers/CUmidifPacco.h"

#include "sections/core/SectionKind.h"

CUmidifPacco::CUmidifPacco(COffer* offer) : CUmidificatore(offer, kPackHumidifier)
{
    ApplyKind(kPackHumidifier);
}
