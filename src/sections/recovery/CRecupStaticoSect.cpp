#include "sections/recovery/CRecupStaticoSect.h"

#include "sections/core/SectionKind.h"

CRecupStaticoSect::CRecupStaticoSect(ISectionUnit* unit) : CRecuperatoreSect(unit, kPlateRecovery)
{
    ApplyKind(kPlateRecovery);
}
