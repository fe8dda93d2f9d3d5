#include "sections/misc/CFiltriACellaTasca.h"

#include "sections/core/SectionKind.h"

CFiltriACellaTasca::CFiltriACellaTasca(COffer* offer) : CFiltri(offer, kCellBagFilter, kInspectionInFront)
{
    ApplyKind(kCellBagFilter);
}
