#include "sections/fans/CVentMandata.h"

#include "sections/core/SectionKind.h"

CVentMandata::CVentMandata(ISectionUnit* unit) : CBaseSectGrid(unit, kFan)
{
    ApplyKind(kFan);
}
