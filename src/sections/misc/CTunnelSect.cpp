#include "sections/misc/CTunnelSect.h"

#include "sections/core/SectionKind.h"

CTunnelSect::CTunnelSect(COffer* offer) : CBaseSectGrid(offer, kUvTunnel)
{
    ApplyKind(kUvTunnel);
}
