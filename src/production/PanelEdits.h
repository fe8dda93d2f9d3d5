#pragma once
// The engineer's edits of a unit's panels (a place left without panel, a door kind, cut-outs
// of their own) kept over a new panelisation of the walls, as after an omega profile was moved,
// added or taken out: each edited panel's edits go to the panel that now starts where it
// started, or else ends where it ended, in the same row of the same wall. Beside a moved
// profile the panel's cut-outs stay where they stood on the wall: a panel whose start moved
// has them moved back by as much. A cut-out that no longer fits its panel's opening is dropped
// and counted. The cut-outs the sections place are theirs to make again. A plain value; UI
// thread only.
#include "production/svilPann.h"

#include <vector>

class UnitProductionData;

class PanelEdits
{
public:
    static PanelEdits Take(const UnitProductionData& data);
    // The kept edits onto the walls made again; the number of cut-outs dropped.
    int Restore(UnitProductionData& data) const;
    bool IsEmpty() const { return m_panels.empty(); }

private:
    struct Edited
    {
        size_t module = 0;
        size_t wall = 0;
        svilPann panel;
    };
    std::vector<Edited> m_panels;
};
