#include "sections/misc/CFiltriCarboneAttivo.h"

CFiltriCarboneAttivo::CFiltriCarboneAttivo(COffer* offer) : CFiltri(offer, 9)
{
    ApplyKind(9);
}
