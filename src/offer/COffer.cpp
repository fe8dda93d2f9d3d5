#include "offer/COffer.h"

#include <algorithm>

CBaseSect* COffer::GetSectionAt(int index) const
{
    if (index < 0 || index >= GetSectionCount())
        return nullptr;
    return m_sections[static_cast<size_t>(index)].get();
}

CBaseSect* COffer::AddSection(int, int)
{
    // No section kind can be built until the section catalogue is loaded for a chosen size.
    return nullptr;
}

bool COffer::AllSectionsValid() const
{
    return !m_sections.empty() &&
           std::all_of(m_sections.begin(), m_sections.end(), [](const auto& s) { return s->IsValid(); });
}
