/*
 * Turns a layout into sections and answers geometry questions about them. Each append rescans the
 * whole list, so positions, deck indices and junctions follow it, while the group searches sort
 * afresh on every call.
 */
#include "GeometryUnit.h"

#include "sections/SectionFactory.h"
#include "sections/core/DeckOrder.h"

GeometryUnit::GeometryUnit(const UnitLayout& layout) : m_layout(layout)
{
    for (const SectionSpec& spec : layout.sections) {
        std::unique_ptr<CBaseSect> s = CreateSection(spec.kind, nullptr);
        // A kind the factory returns null for still gets a plain section, so later sections keep
        // their layout positions.
        if (!s)
            s = std::make_unique<CBaseSect>(nullptr, spec.kind);
        s->SetOnTop(spec.upper);
        s->SetLength(spec.length);
        Append(std::move(s));
    }
}

void GeometryUnit::Append(std::unique_ptr<CBaseSect> section)
{
    section->SetUnitGeometry(this);
    m_sections.push_back(std::move(section));
    Rescan();
}

void GeometryUnit::Rescan()
{
    std::vector<const CBaseSect*> list;
    for (size_t i = 0; i < m_sections.size(); ++i) {
        // Positions count from 1: the section at index 0 gets position 1.
        m_sections[i]->SetPosition(static_cast<int>(i) + 1);
        list.push_back(m_sections[i].get());
    }
    m_deck = ScanDeckIndices(list, m_layout.levelSplit);
    // Built last because it is handed this unit, whose positions and deck indices are current by
    // now.
    const DeckOrder order(*this);
    m_junctions.assign(order.Junctions().begin(), order.Junctions().end());
}

const CBaseSect* GeometryUnit::GetSectionAt(int index) const
{
    return index >= 0 && index < GetSectionCount() ? m_sections[static_cast<size_t>(index)].get() : nullptr;
}

int GeometryUnit::GetLastLowerDeckSectionNo() const
{
    return m_deck.S.lastLower + 1;
}

int GeometryUnit::GetLastUpperDeckSectionNo() const
{
    if (m_layout.levelSplit == -1)
        return -1;
    // A stacked unit answers 1 whatever the scan found; otherwise the 0-based index becomes a
    // number, so 4 gives 5.
    return m_layout.stacked ? 1 : m_deck.S.lastUpper + 1;
}

// Sorted anew for each question: the tests change their sections' decks freely.
const CBaseSect* GeometryUnit::FindNextSectionOfGroup(int position, int k) const
{
    return DeckOrder(*this).Walk(position, k, 1);
}

const CBaseSect* GeometryUnit::FindPrevSectionOfGroup(int position, int k) const
{
    return DeckOrder(*this).Walk(position, k, -1);
}

double GeometryUnit::GetPartValue(int kind, int) const
{
    // The position is ignored, and an unlisted kind such as 2 yields 0.0.
    switch (kind) {
    case 1: return m_dFaceVelocity;
    case 3: return m_dAlt1;
    case 4: return m_dAltezza;
    case 5: return m_dBase;
    case 6: return m_dBase1;
    default: return 0.0;
    }
}
