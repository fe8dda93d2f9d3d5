#include "sections/misc/CMultizonaSect.h"

#include "sections/core/SectionKind.h"

CMultizonaSect::CMultizonaSect(COffer* offer) : CBaseSect(offer, kMultizone)
{
    ApplyKind(kMultizone);
}
