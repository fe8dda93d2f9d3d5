#include "sections/misc/CFiltriATasca.h"

#include "sections/core/SectionKind.h"

CFiltriATasca::CFiltriATasca(COffer* offer) : CFiltri(offer, kBagFilter, kInspectionInFront)
{
    ApplyKind(kBagFilter);
}
