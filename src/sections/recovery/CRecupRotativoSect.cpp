#include "sections/recovery/CRecupRotativoSect.h"

CRecupRotativoSect::CRecupRotativoSect(COffer* offer) : CRecuperatoreSect(offer, 23)
{
    ApplyKind(23);
}
