#include "sections/misc/CGiunzioneSect.h"

#include "sections/core/SectionKind.h"

CGiunzioneSect::CGiunzioneSect(COffer* offer) : CBaseSectGrid(offer, kJunction)
{
    ApplyKind(kJunction);
}
