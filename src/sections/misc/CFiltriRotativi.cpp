#include "sections/misc/CFiltriRotativi.h"

CFiltriRotativi::CFiltriRotativi(COffer* offer) : CFiltri(offer, 14)
{
    ApplyKind(14);
}
