#include "sections/recovery/CRecupRotativoSect.h"

#include "sections/core/SectionKind.h"

CRecupRotativoSect::CRecupRotativoSect(COffer* offer) : CRecuperatoreSect(offer, kRotaryRecovery)
{
    ApplyKind(kRotaryRecovery);
}
