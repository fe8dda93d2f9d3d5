#include "sections/recovery/CRecupStaticoSect.h"

#include "sections/core/SectionKind.h"

CRecupStaticoSect::CRecupStaticoSect(COffer* offer) : CRecuperatoreSect(offer, kPlateRecovery)
{
    ApplyKind(kPlateRecovery);
}
