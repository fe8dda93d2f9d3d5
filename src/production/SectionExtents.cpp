#include "production/SectionExtents.h"

#include "sections/core/CBaseSect.h"
#include "sections/misc/MixingBoxExtent.h"

#include <algorithm>

SectionExtents::SectionExtents(const infoPannelliSezione& module, int face, QPointF origin,
                               const std::map<int, DrawnExtent>& blocks)
{
    for (const infoOggettiCad& e : module.cadObjects) {
        if (e.Num1 != face || e.Num4 <= 0)
            continue;
        // the entity's two points: x1, x2, y1, y2
        const DrawnExtent box{origin.x() + std::min(e.Coord1, e.Coord2), origin.y() + std::max(e.Coord3, e.Coord4),
                              origin.x() + std::max(e.Coord1, e.Coord2), origin.y() + std::min(e.Coord3, e.Coord4)};
        const auto [it, added] = m_extents.try_emplace(e.Num4, box);
        if (!added)
            it->second.Merge(box);
    }
    for (const auto& [position, box] : blocks) {
        if (position <= 0)
            continue;
        const auto [it, added] = m_extents.try_emplace(position, box);
        if (!added)
            it->second.Merge(box);
    }
    for (auto& [position, extent] : m_extents) {
        const auto section = std::find_if(module.sections.begin(), module.sections.end(),
                                          [position](const CBaseSect* s) { return s && s->GetPosition() == position; });
        if (section != module.sections.end())
            MixingBoxExtent::ExtendForDamperOnTop(**section, extent);
    }
}

double SectionExtents::Above(double top, double spacing) const
{
    double highest = top;
    for (const auto& [position, extent] : m_extents)
        highest = std::max(highest, extent.top);
    return highest > top ? highest - top + spacing : 0.0;
}

double SectionExtents::Below(double bottom) const
{
    double lowest = bottom;
    for (const auto& [position, extent] : m_extents)
        lowest = std::min(lowest, extent.bottom);
    return bottom - lowest;
}
