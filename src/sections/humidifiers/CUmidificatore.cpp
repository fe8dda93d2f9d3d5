#include "sections/humidifiers/CUmidificatore.h"

CUmidificatore::CUmidificatore(COffer* offer, int kind) : CBaseSectGrid(offer, kind)
{
    ApplyKind(kind);
}
