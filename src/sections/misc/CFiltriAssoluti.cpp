#include "sections/misc/CFiltriAssoluti.h"

#include "sections/core/SectionKind.h"

CFiltriAssoluti::CFiltriAssoluti(COffer* offer) : CFiltri(offer, kAbsoluteFilter, kInspectionBehind)
{
    ApplyKind(kAbsoluteFilter);
}
