#include "sections/misc/CPlenum.h"

#include "sections/core/SectionKind.h"

CPlenum::CPlenum(ISectionUnit* unit, int kind)
    : CBaseSectGrid(unit, kind), m_nPlenumType(kind == kPlenum ? kUserPlenumType : kFanPlenumType)
{
    ApplyKind(kind);
}
