#include "sections/misc/CPlenum.h"

CPlenum::CPlenum(COffer* offer, int kind) : CBaseSectGrid(offer, kind)
{
    ApplyKind(kind);
}
