#include "sections/misc/CTunnelSect.h"

CTunnelSect::CTunnelSect(COffer* offer) : CBaseSectGrid(offer, 38)
{
    ApplyKind(38);
}
