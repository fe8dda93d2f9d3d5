#include "sections/fans/CVentMandata.h"

#include "sections/core/SectionKind.h"

CVentMandata::CVentMandata(COffer* offer) : CBaseSectGrid(offer, kFan)
{
    ApplyKind(kFan);
}
