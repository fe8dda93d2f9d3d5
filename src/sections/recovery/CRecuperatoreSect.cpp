#include "sections/recovery/CRecuperatoreSect.h"

CRecuperatoreSect::CRecuperatoreSect(ISectionUnit* unit, int kind) : CBaseSect(unit, kind)
{
    ApplyKind(kind);
}
