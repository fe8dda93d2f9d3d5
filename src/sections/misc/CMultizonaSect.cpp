#include "sections/misc/CMultizonaSect.h"

CMultizonaSect::CMultizonaSect(COffer* offer) : CBaseSect(offer, 15)
{
    ApplyKind(15);
}
