#include "sections/core/DoorPanelMarks.h"

#include "sections/core/IPanelModule.h"

#include <array>
#include <cmath>

namespace {

// Interface walls whose panels run along the module: the two side walls, the roof, the floor.
constexpr std::array<int, 4> kWallsAlongModule{1, 3, 4, 5};

} // namespace

bool DoorPanelMarks::Same(double a, double b) { return std::abs(a - b) < kMatch; }

bool DoorPanelMarks::MarkDoor(int wall, const Door& door) const
{
    for (int i = 0; i < m_module.GetPanelCount(wall); ++i) {
        if (m_module.GetPanelMark(wall, i) != 0)
            continue;
        const double along = m_module.GetPanelOpening(wall, i, true);
        const double across = m_module.GetPanelOpening(wall, i, false);
        const bool fits = (Same(along, door.panelLength) && Same(across, door.height)) ||
                          (Same(along, door.height) && Same(across, door.panelLength));
        if (fits && along >= door.minWidth) {
            m_module.SetPanelMark(wall, i, door.mark);
            return true;
        }
    }
    return false;
}

void DoorPanelMarks::MarkSpan(double start, double end, bool whole, int mark) const
{
    for (int wall : kWallsAlongModule) {
        if (wall >= m_module.GetWallCount())
            continue;
        for (int i = 0; i < m_module.GetPanelCount(wall); ++i) {
            const double from = m_module.GetPanelStart(wall, i);
            const double to = from + m_module.GetPanelOpening(wall, i, true);
            if (whole || (from > start - kMatch && to < end + kMatch))
                m_module.SetPanelMark(wall, i, mark);
        }
    }
}
