#include "sections/misc/CFiltri.h"

CFiltri::CFiltri(COffer* offer, int kind, int inspectionNeed)
    : CBaseSectGrid(offer, kind), m_nOwnInspectionNeed(inspectionNeed)
{
    ApplyKind(kind);
}
