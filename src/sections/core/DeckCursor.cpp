#include "sections/core/DeckCursor.h"

#include "sections/core/CBaseSect.h"
#include "sections/core/IUnitGeometry.h"

namespace {

int PartOf(int index, int levelSplitIndex) { return levelSplitIndex >= 0 && index >= levelSplitIndex ? 1 : 0; }

} // namespace

DeckCursor::DeckCursor(const IUnitGeometry& unit, int position, int step)
    : m_unit(unit), m_from(unit.GetSectionAt(position - 1)), m_index(position - 1), m_step(step),
      m_count(unit.GetSectionCount()), m_split(unit.GetLevelSplitIndex()), m_part(PartOf(position - 1, m_split))
{
}

const CBaseSect* DeckCursor::Next()
{
    if (!m_from)
        return nullptr;
    for (m_index += m_step; m_index >= 0 && m_index < m_count && PartOf(m_index, m_split) == m_part; m_index += m_step) {
        const CBaseSect* s = m_unit.GetSectionAt(m_index);
        if (s && s->IsOnTop() == m_from->IsOnTop())
            return s;
    }
    m_from = nullptr;
    return nullptr;
}
