#include "sections/misc/CCamereMiscela.h"

CCamereMiscela::CCamereMiscela(COffer* offer, int kind) : CBaseSectGrid(offer, kind)
{
    ApplyKind(kind);
}
