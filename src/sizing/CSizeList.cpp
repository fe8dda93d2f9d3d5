#include "sizing/CSizeList.h"

#include <algorithm>

double CSizeList::FaceVelocity(double flow, int a, int b)
{
    const double area = (a / 1000.0) * (b / 1000.0);
    return area > 0.0 ? flow / area / 3600.0 : 0.0;
}

void CSizeList::Build(const std::vector<MachineSizeRow>& sizes, double flow, double velMaxAir)
{
    m_entries.clear();
    m_dVelMaxAir = velMaxAir;
    if (flow > 0.0) {
        const double limit = std::max(kVelocityFloor, velMaxAir);
        int accepted = 0;
        for (const MachineSizeRow& size : sizes) {
            const double v = FaceVelocity(flow, size.h1, size.b1);
            if (v <= 0.0 || v >= limit)
                continue;
            if (m_entries.size() == kRows)
                m_entries.erase(m_entries.begin());
            m_entries.push_back(SizeListEntry{size, v});
            const int before = accepted++;
            if (v < velMaxAir - kStopMargin && before >= kRows - 1)
                break;
        }
    }
    if (!Selected())
        m_selectedKey = -1;
}

bool CSizeList::Select(int idMacchina)
{
    const auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                    [idMacchina](const SizeListEntry& e) { return e.size.idMacchina == idMacchina; });
    m_selectedKey = found != m_entries.end() ? idMacchina : -1;
    return found != m_entries.end();
}

const SizeListEntry* CSizeList::Selected() const
{
    for (const SizeListEntry& e : m_entries)
        if (e.size.idMacchina == m_selectedKey)
            return &e;
    return nullptr;
}
