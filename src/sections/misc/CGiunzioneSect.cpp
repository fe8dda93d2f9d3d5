#include "sections/misc/CGiunzioneSect.h"

#include "sections/core/SectionKind.h"

CGiunzioneSect::CGiunzioneSect(ISectionUnit* unit) : CBaseSectGrid(unit, kJunction)
{
    ApplyKind(kJunction);
}
