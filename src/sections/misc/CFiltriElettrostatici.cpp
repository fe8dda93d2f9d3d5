#include "sections/misc/CFiltriElettrostatici.h"

#include "sections/core/SectionKind.h"

CFiltriElettrostatici::CFiltriElettrostatici(COffer* offer) : CFiltri(offer, kElectrostaticFilter, kInspectionInFront)
{
    ApplyKind(kElectrostaticFilter);
}
