#include "sections/misc/CSilenziatore.h"

#include "sections/core/SectionKind.h"

CSilenziatore::CSilenziatore(COffer* offer) : CBaseSectGrid(offer, kSilencer)
{
    ApplyKind(kSilencer);
}
