#pragma once
// What the panel dialog edits of one wall panel: its cut-outs (holes and openings) and, on the
// two side walls, its door kind and hinge side, which the section under the panel follows.
// The form works on a copy of the panel: nothing reaches the panel or its section before
// Commit, so Cancel leaves both as they were. Every cut-out, added or edited, must lie inside
// the panel's opening. Borrows the sections. UI thread only.
#include "production/svilPann.h"

#include <vector>

class CBaseSect;

class PanelMachiningForm
{
public:
    static constexpr int kCircular = 1;
    static constexpr int kRectangular = 2;
    static constexpr int kPlainPanel = 0;
    static constexpr int kDoor = 1;
    static constexpr int kRemovableDoor = 2;

    // `wallIndex`: the panel's wall in its module's wall list from 0 (1 and 3 are the side
    // walls, the only ones that take a door); `sections`: the module's sections in unit order;
    // `profileWidth`: the module's start profile, mm.
    PanelMachiningForm(const svilPann& panel, int wallIndex, std::vector<CBaseSect*> sections, double profileWidth);

    const svilPann& Panel() const { return m_panel; }
    const std::vector<lavPann>& CutOuts() const { return m_panel.machining; }

    // Whether a cut-out of `shape` (circular: centred at x, y with diameters sx, sy;
    // rectangular: corner at x, y) lies inside an opening of `openX` x `openY` mm.
    static bool FitsOpening(int shape, double sx, double sy, double x, double y, double openX, double openY);
    // Appends a cut-out (sizes cut to whole mm); false, nothing added, when it does not fit.
    bool AddCutOut(int shape, double sx, double sy, double x, double y);
    // Replaces cut-out `index` by the values given (sizes cut to whole mm); false, the cut-out kept,
    // when it does not fit or the index lies outside the list.
    bool EditCutOut(int index, int shape, double x, double y, double sx, double sy);
    bool RemoveCutOut(int index);

    int DoorKind() const { return m_nDoorKind; }
    void SetDoorKind(int kind) { m_nDoorKind = kind; }
    // The hinge box means something only for a hinged door.
    bool IsHingeEnabled() const { return m_nDoorKind == kDoor; }
    void SetHingeTicked(bool ticked) { m_bHingeTicked = ticked; }
    bool IsHingeTicked() const { return m_bHingeTicked; }
    bool TakesDoor() const;

    // The section whose length range holds the panel's start: null when the panel starts
    // before the module or the module has no sections, the last section past the end.
    CBaseSect* SectionUnderPanel() const;
    // The same for a panel starting at `position` (mm along its wall) over `sections`.
    static CBaseSect* SectionAt(const std::vector<CBaseSect*>& sections, double position);

    // Writes the cut-outs into `panel` and, on a side wall, the door kind into the panel and
    // its section.
    void Commit(svilPann& panel) const;

private:
    void CommitDoor(svilPann& panel) const;

    svilPann m_panel;
    int m_nWallIndex = 0;
    std::vector<CBaseSect*> m_sections;
    double m_dProfileWidth = 0.0;
    int m_nDoorKind = kPlainPanel;
    bool m_bHingeTicked = false;
};
