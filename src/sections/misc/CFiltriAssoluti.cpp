#include "sections/misc/CFiltriAssoluti.h"

CFiltriAssoluti::CFiltriAssoluti(COffer* offer) : CFiltri(offer, 13)
{
    ApplyKind(13);
}
