#include "sections/humidifiers/CUmidifUgelli.h"

CUmidifUgelli::CUmidifUgelli(COffer* offer) : CUmidificatore(offer, 19)
{
    ApplyKind(19);
}
