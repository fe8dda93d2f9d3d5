#include "sections/misc/CFiltriACellaTasca.h"

CFiltriACellaTasca::CFiltriACellaTasca(COffer* offer) : CFiltri(offer, 12)
{
    ApplyKind(12);
}
