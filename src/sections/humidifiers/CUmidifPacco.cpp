#include "sections/humidifiers/CUmidifPacco.h"

#include "sections/core/SectionKind.h"

CUmidifPacco::CUmidifPacco(ISectionUnit* unit) : CUmidificatore(unit, kPackHumidifier)
{
    ApplyKind(kPackHumidifier);
}
