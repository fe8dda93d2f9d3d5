#include "sections/misc/CFiltriCarboneAttivo.h"

#include "sections/core/SectionKind.h"

CFiltriCarboneAttivo::CFiltriCarboneAttivo(COffer* offer) : CFiltri(offer, kCarbonFilter, kInspectionInFront)
{
    ApplyKind(kCarbonFilter);
}
