#include "sections/misc/CTunnelSect.h"

#include "sections/core/SectionKind.h"

CTunnelSect::CTunnelSect(ISectionUnit* unit) : CBaseSectGrid(unit, kUvTunnel)
{
    ApplyKind(kUvTunnel);
}
