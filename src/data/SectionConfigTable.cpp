#include "data/SectionConfigTable.h"

void SectionConfigTable::Clear()
{
    m_rows.clear();
    m_byKind.clear();
}

bool SectionConfigTable::Append(const infoCfgSezione& row)
{
    if (Count() >= kMaxRows || m_byKind.contains(row.IDSEZIONE))
        return false;
    m_byKind.insert(row.IDSEZIONE, Count());
    m_rows.push_back(row);
    return true;
}

const infoCfgSezione* SectionConfigTable::Find(int kind) const
{
    const auto it = m_byKind.constFind(kind);
    return it == m_byKind.constEnd() ? nullptr : &m_rows[static_cast<size_t>(it.value())];
}
