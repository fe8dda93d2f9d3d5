#include "sections/misc/CPlenum.h"

#include "sections/core/SectionKind.h"

CPlenum::CPlenum(COffer* offer, int kind)
    : CBaseSectGrid(offer, kind), m_nPlenumType(kind == kPlenum ? kUserPlenumType : kFanPlenumType)
{
    ApplyKind(kind);
}
