#include "sections/misc/CSilenziatore.h"

CSilenziatore::CSilenziatore(COffer* offer) : CBaseSectGrid(offer, 20)
{
    ApplyKind(20);
}
