#include "sections/recovery/CRecupRotativoSect.h"

#include "sections/core/SectionKind.h"

CRecupRotativoSect::CRecupRotativoSect(ISectionUnit* unit) : CRecuperatoreSect(unit, kRotaryRecovery)
{
    ApplyKind(kRotaryRecovery);
}
