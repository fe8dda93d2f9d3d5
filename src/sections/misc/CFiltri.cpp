#include "sections/misc/CFiltri.h"

CFiltri::CFiltri(ISectionUnit* unit, int kind, int inspectionNeed)
    : CBaseSectGrid(unit, kind), m_nOwnInspectionNeed(inspectionNeed)
{
    ApplyKind(kind);
}
