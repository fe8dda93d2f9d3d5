#include "sections/fans/CVentMandata.h"

CVentMandata::CVentMandata(COffer* offer) : CBaseSectGrid(offer, 21)
{
    ApplyKind(21);
}
