#include "sections/humidifiers/CUmidifPacco.h"

CUmidifPacco::CUmidifPacco(COffer* offer) : CUmidificatore(offer, 18)
{
    ApplyKind(18);
}
