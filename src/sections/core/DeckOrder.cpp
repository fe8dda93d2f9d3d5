#include "sections/core/DeckOrder.h"

#include "sections/core/CBaseSect.h"
#include "sections/core/IUnitGeometry.h"
#include "sections/core/SectionKind.h"

namespace {

constexpr int kSupplyPart = 0;
constexpr int kReturnPart = 1;

int PartOf(int index, int levelSplitIndex)
{
    return levelSplitIndex >= 0 && index >= levelSplitIndex ? kReturnPart : kSupplyPart;
}

} // namespace

void DeckOrder::Build(const IUnitGeometry& unit)
{
    const int count = unit.GetSectionCount();
    const int split = unit.GetLevelSplitIndex();
    m_places.assign(static_cast<size_t>(count), Place{});
    for (std::vector<const CBaseSect*>& run : m_runs)
        run.clear();
    m_junctions.clear();
    for (int i = 0; i < count; ++i) {
        const CBaseSect* s = unit.GetSectionAt(i);
        if (!s)
            continue;
        const int run = 2 * PartOf(i, split) + (s->IsOnTop() ? 1 : 0);
        std::vector<const CBaseSect*>& sections = m_runs[static_cast<size_t>(run)];
        m_places[static_cast<size_t>(i)] = {run, static_cast<int>(sections.size())};
        sections.push_back(s);
        if (s->GetKind() == kJunction)
            m_junctions.push_back(i);
    }
}
