#include "sections/humidifiers/CUmidifUgelli.h"

#include "sections/core/SectionKind.h"

CUmidifUgelli::CUmidifUgelli(ISectionUnit* unit) : CUmidificatore(unit, kSprayHumidifier)
{
    ApplyKind(kSprayHumidifier);
}
