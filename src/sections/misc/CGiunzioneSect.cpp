#include "sections/misc/CGiunzioneSect.h"

CGiunzioneSect::CGiunzioneSect(COffer* offer) : CBaseSectGrid(offer, 25)
{
    ApplyKind(25);
}
