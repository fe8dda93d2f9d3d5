#include "sections/humidifiers/CUmidifUgelli.h"

#include "sections/core/SectionKind.h"

CUmidifUgelli::CUmidifUgelli(COffer* offer) : CUmidificatore(offer, kSprayHumidifier)
{
    ApplyKind(kSprayHumidifier);
}
