#include "sections/misc/CSilenziatore.h"

#include "sections/core/SectionKind.h"

CSilenziatore::CSilenziatore(ISectionUnit* unit) : CBaseSectGrid(unit, kSilencer)
{
    ApplyKind(kSilencer);
}
