#include "sections/misc/CFiltriACella.h"

CFiltriACella::CFiltriACella(COffer* offer) : CFiltri(offer, 10)
{
    ApplyKind(10);
}
