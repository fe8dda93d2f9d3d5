#include "sections/misc/CMultizonaSect.h"

#include "sections/core/SectionKind.h"

CMultizonaSect::CMultizonaSect(ISectionUnit* unit) : CBaseSect(unit, kMultizone)
{
    ApplyKind(kMultizone);
}
