#include "sections/misc/CFiltriATasca.h"

CFiltriATasca::CFiltriATasca(COffer* offer) : CFiltri(offer, 11)
{
    ApplyKind(11);
}
