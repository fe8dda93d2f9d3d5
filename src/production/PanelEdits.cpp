#include "production/PanelEdits.h"

#include "production/PanelMachiningForm.h"
#include "production/UnitProductionData.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kSamePlace = 0.5;   // mm: panel edges this close are the same edge

bool Same(double a, double b) { return std::abs(a - b) < kSamePlace; }

// A cut-out of the engineer's own, not one a section placed.
bool OwnCutOut(const lavPann& cut) { return cut.section <= 0; }

bool IsEdited(const svilPann& panel)
{
    return panel.bEmpty || panel.bDoor != 0 || std::any_of(panel.machining.begin(), panel.machining.end(), OwnCutOut);
}

// The panel of `panels` that takes over the edits of `old`: one starting where it started,
// else one ending where it ended, in its row; null when none.
svilPann* Successor(std::vector<svilPann>& panels, const svilPann& old)
{
    svilPann* ending = nullptr;
    for (svilPann& panel : panels) {
        if (!Same(panel.posy, old.posy))
            continue;
        if (Same(panel.posx, old.posx))
            return &panel;
        if (!ending && Same(panel.posx + panel.lucex, old.posx + old.lucex))
            ending = &panel;
    }
    return ending;
}

} // namespace

PanelEdits PanelEdits::Take(const UnitProductionData& data)
{
    PanelEdits edits;
    for (size_t m = 0; m < data.modules.size(); ++m) {
        const std::vector<infoPareteSezione>& walls = data.modules[m].walls;
        for (size_t w = 0; w < walls.size(); ++w)
            for (const svilPann& panel : walls[w].Sviluppi)
                if (IsEdited(panel))
                    edits.m_panels.push_back({m, w, panel});
    }
    return edits;
}

int PanelEdits::Restore(UnitProductionData& data) const
{
    int dropped = 0;
    for (const Edited& edited : m_panels) {
        if (edited.module >= data.modules.size() || edited.wall >= data.modules[edited.module].walls.size())
            continue;
        svilPann* panel = Successor(data.modules[edited.module].walls[edited.wall].Sviluppi, edited.panel);
        if (!panel)
            continue;
        panel->bEmpty = edited.panel.bEmpty;
        panel->bDoor = edited.panel.bDoor;
        panel->hinge = edited.panel.hinge;
        const double shift = edited.panel.posx - panel->posx;   // keeps the cut-outs in place on the wall
        for (lavPann cut : edited.panel.machining) {
            if (!OwnCutOut(cut))
                continue;
            cut.x += shift;
            if (PanelMachiningForm::FitsOpening(cut.tipo, cut.sx, cut.sy, cut.x, cut.y, panel->lucex, panel->lucey))
                panel->machining.push_back(cut);
            else
                ++dropped;
        }
    }
    return dropped;
}
