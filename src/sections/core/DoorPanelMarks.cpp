#include "sections/core/DoorPanelMarks.h"

#include "sections/core/IPanelModule.h"

#include <array>
#include <cmath>

namespace {

// Interface walls whose panels run along the module: the two side walls, the roof, the floor.
constexpr std::array<int, 4> kWallsAlongModule{1, 3, 4, 5};

} // namespace

bool DoorPanelMarks::Same(double a, double b) { return std::abs(a - b) < kMatch; }

bool DoorPanelMarks::OpeningFits(const IPanelModule& module, int wall, int index, double a, double b)
{
    const double along = module.GetPanelOpening(wall, index, true);
    const double across = module.GetPanelOpening(wall, index, false);
    return (Same(along, a) && Same(across, b)) || (Same(along, b) && Same(across, a));
}

bool DoorPanelMarks::OpeningAlongIs(const IPanelModule& module, int wall, int index, double length)
{
    return Same(module.GetPanelOpening(wall, index, true), length);
}

bool DoorPanelMarks::MarkDoor(int wall, const Door& door) const
{
    for (int i = 0; i < m_module.GetPanelCount(wall); ++i) {
        if (m_module.GetPanelMark(wall, i) != 0)
            continue;
        const bool fits = OpeningFits(m_module, wall, i, door.panelLength, door.height);
        if (fits && m_module.GetPanelOpening(wall, i, true) >= door.minWidth) {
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
