#include "sections/core/DeckCursor.h"

#include "sections/core/IUnitGeometry.h"

const CBaseSect* DeckCursor::Next()
{
    if (m_done)
        return nullptr;
    ++m_k;
    const CBaseSect* s = m_step > 0 ? m_unit.FindNextSectionOfGroup(m_position, m_k)
                                    : m_unit.FindPrevSectionOfGroup(m_position, m_k);
    m_done = !s;
    return s;
}
