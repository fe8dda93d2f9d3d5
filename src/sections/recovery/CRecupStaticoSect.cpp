#include "sections/recovery/CRecupStaticoSect.h"

CRecupStaticoSect::CRecupStaticoSect(COffer* offer) : CRecuperatoreSect(offer, 22)
{
    ApplyKind(22);
}
