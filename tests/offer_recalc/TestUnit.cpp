#include "TestUnit.h"

#include "sections/SectionFactory.h"

std::unique_ptr<CBaseSect> TestUnit::BuildSection(int kind)
{
    return kind == m_nUnloadedKind ? CreateSection(kind, this) : COffer::BuildSection(kind);
}
