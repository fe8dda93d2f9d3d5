#include "sections/misc/CFiltri.h"

CFiltri::CFiltri(COffer* offer, int kind) : CBaseSectGrid(offer, kind)
{
    ApplyKind(kind);
}
