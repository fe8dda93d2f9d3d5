#include "sections/misc/CFiltriElettrostatici.h"

CFiltriElettrostatici::CFiltriElettrostatici(COffer* offer) : CFiltri(offer, 31)
{
    ApplyKind(31);
}
