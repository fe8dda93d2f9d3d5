#include "sections/recovery/CRecuperatoreSect.h"

CRecuperatoreSect::CRecuperatoreSect(COffer* offer, int kind) : CBaseSect(offer, kind)
{
    ApplyKind(kind);
}
