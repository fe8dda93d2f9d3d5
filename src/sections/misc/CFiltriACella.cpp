#include "sections/misc/CFiltriACella.h"

#include "sections/core/SectionKind.h"

CFiltriACella::CFiltriACella(COffer* offer) : CFiltri(offer, kCellFilter)
{
    ApplyKind(kCellFilter);
}
