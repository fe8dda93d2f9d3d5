#include "sections/misc/CFiltriAssoluti.h"

#include "sections/core/SectionKind.h"

// Its cells are changed from the clean side, behind it.
CFiltriAssoluti::CFiltriAssoluti(COffer* offer) : CFiltri(offer, kAbsoluteFilter, kInspectionBehind)
{
    ApplyKind(kAbsoluteFilter);
}
