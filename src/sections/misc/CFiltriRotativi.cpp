#include "sections/misc/CFiltriRotativi.h"

#include "sections/core/SectionKind.h"

CFiltriRotativi::CFiltriRotativi(COffer* offer) : CFiltri(offer, kRotaryFilter, kInspectionOneSide)
{
    ApplyKind(kRotaryFilter);
}
