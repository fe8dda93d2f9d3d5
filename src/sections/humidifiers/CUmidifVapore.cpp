#include "sections/humidifiers/CUmidifVapore.h"

CUmidifVapore::CUmidifVapore(COffer* offer) : CUmidificatore(offer, 17)
{
    ApplyKind(17);
}
