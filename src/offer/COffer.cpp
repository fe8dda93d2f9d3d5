#include "offer/COffer.h"

#include "sections/core/SectionFactory.h"

#include <algorithm>

CBaseSect* COffer::GetSectionAt(int index) const
{
    if (index < 0 || index >= GetSectionCount())
        return nullptr;
    return m_sections[static_cast<size_t>(index)].get();
}

CBaseSect* COffer::AddSection(int kind, int position)
{
    if (!m_bSizeChosen)
        return nullptr;
    std::unique_ptr<CBaseSect> section = CreateSection(kind, this);
    if (!section)
        return nullptr;
    section->LoadCatalogData();
    CBaseSect* added = section.get();
    const bool inside = position >= 0 && position <= GetSectionCount();
    m_sections.insert(inside ? m_sections.begin() + position : m_sections.end(), std::move(section));
    NumberSections();
    return added;
}

void COffer::NumberSections()
{
    for (size_t i = 0; i < m_sections.size(); ++i)
        m_sections[i]->SetPosition(static_cast<int>(i) + 1);
}

bool COffer::AllSectionsValid() const
{
    return !m_sections.empty() &&
           std::all_of(m_sections.begin(), m_sections.end(), [](const auto& s) { return s->IsValid(); });
}
