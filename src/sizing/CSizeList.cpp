#include "sizing/CSizeList.h"

#include "data/CLanguage.h"

#include <QLocale>
#include <algorithm>

namespace {
constexpr int kTextTooLarge = 175520;   // no size carries the flow; the largest and its velocity
constexpr int kTextNoSizes = 175521;    // the catalogue holds no size
} // namespace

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
    m_emptyReason.clear();
    if (flow > 0.0 && m_entries.empty())
        m_emptyReason = EmptyText(sizes, flow, std::max(kVelocityFloor, velMaxAir));
    if (!Selected())
        m_selectedKey = -1;
}

// "No size ... carries (V1) m³/h below (V2) m/s: the largest, (V3), would run at (V4) m/s".
QString CSizeList::EmptyText(const std::vector<MachineSizeRow>& sizes, double flow, double limit)
{
    const auto largest = std::max_element(sizes.begin(), sizes.end(), [](const MachineSizeRow& a, const MachineSizeRow& b) {
        return static_cast<double>(a.h1) * a.b1 < static_cast<double>(b.h1) * b.b1;
    });
    QString text = g_Language.GetText(largest == sizes.end() ? kTextNoSizes : kTextTooLarge);
    text.replace(QStringLiteral("(V1)"), QLocale().toString(flow, 'f', 0));
    text.replace(QStringLiteral("(V2)"), QLocale().toString(limit, 'f', 2));
    if (largest != sizes.end()) {
        text.replace(QStringLiteral("(V3)"), largest->sigla);
        text.replace(QStringLiteral("(V4)"), QLocale().toString(FaceVelocity(flow, largest->h1, largest->b1), 'f', 2));
    }
    return text;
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
