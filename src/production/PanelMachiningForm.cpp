#include "production/PanelMachiningForm.h"

#include "sections/core/CBaseSect.h"

#include <cmath>

namespace {

constexpr int kRightSideWall = 1;   // wall 2 in the module's wall list
constexpr int kLeftSideWall = 3;    // wall 4
constexpr int kHoleKind = 1;

int WholeMm(double value) { return static_cast<int>(std::trunc(value)); }

// hinge side 0 becomes 1, anything else 0: the door opens from the other side.
int OtherSide(int side) { return side == 0 ? 1 : 0; }

} // namespace

PanelMachiningForm::PanelMachiningForm(const svilPann& panel, int wallIndex, std::vector<CBaseSect*> sections,
                                       double profileWidth)
    : m_panel(panel), m_nWallIndex(wallIndex), m_sections(std::move(sections)), m_dProfileWidth(profileWidth),
      m_nDoorKind(panel.bDoor)
{
}

bool PanelMachiningForm::FitsOpening(int shape, double sx, double sy, double x, double y, double openX, double openY)
{
    if (sx <= 0.0 || sy <= 0.0 || x < 0.0 || y < 0.0)
        return false;
    if (shape == kRectangular)
        return x + sx <= openX && y + sy <= openY;
    return x + sx / 2.0 <= openX && y + sy / 2.0 <= openY && x - sx / 2.0 >= 0.0 && y - sy / 2.0 >= 0.0;
}

bool PanelMachiningForm::AddCutOut(int shape, double sx, double sy, double x, double y)
{
    if (!FitsOpening(shape, sx, sy, x, y, m_panel.lucex, m_panel.lucey))
        return false;
    lavPann cut;
    cut.tipo = shape;
    cut.tipoForo = kHoleKind;
    cut.x = x;
    cut.y = y;
    cut.sx = WholeMm(sx);
    cut.sy = WholeMm(sy);
    m_panel.machining.push_back(cut);
    return true;
}

bool PanelMachiningForm::EditCutOut(int index, int shape, double x, double y, double sx, double sy)
{
    if (index < 0 || index >= static_cast<int>(m_panel.machining.size()) ||
        !FitsOpening(shape, WholeMm(sx), WholeMm(sy), x, y, m_panel.lucex, m_panel.lucey))
        return false;
    lavPann& cut = m_panel.machining[size_t(index)];
    cut.tipo = shape;
    cut.x = x;
    cut.y = y;
    cut.sx = WholeMm(sx);
    cut.sy = WholeMm(sy);
    return true;
}

bool PanelMachiningForm::RemoveCutOut(int index)
{
    if (index < 0 || index >= static_cast<int>(m_panel.machining.size()))
        return false;
    m_panel.machining.erase(m_panel.machining.begin() + index);
    return true;
}

bool PanelMachiningForm::TakesDoor() const { return m_nWallIndex == kRightSideWall || m_nWallIndex == kLeftSideWall; }

CBaseSect* PanelMachiningForm::SectionUnderPanel() const { return SectionAt(m_sections, m_panel.posx); }

CBaseSect* PanelMachiningForm::SectionAt(const std::vector<CBaseSect*>& sections, double position)
{
    if (position < 0.0 || sections.empty())
        return nullptr;
    double end = 0.0;
    for (CBaseSect* section : sections) {
        end += section->GetLength();
        if (end > position)
            return section;
    }
    return sections.back();
}

void PanelMachiningForm::Commit(svilPann& panel) const
{
    panel.machining = m_panel.machining;
    if (TakesDoor())
        CommitDoor(panel);
}

void PanelMachiningForm::CommitDoor(svilPann& panel) const
{
    const int before = panel.bDoor;
    const int kind = m_nDoorKind;
    panel.bDoor = static_cast<short>(kind);
    if (kind == kDoor && m_bHingeTicked)
        panel.hinge = static_cast<short>(OtherSide(panel.hinge));
    else if (kind != kDoor)
        panel.hinge = -1;
    CBaseSect* section = SectionUnderPanel();
    if (!section)
        return;
    SectionDoor door = section->Door();
    door.removable = kind == kRemovableDoor;
    if (kind == kDoor && m_bHingeTicked)
        door.inc = OtherSide(door.inc);
    else if (kind != kDoor)
        door.inc = -1;
    if (kind == kPlainPanel)
        door.lenporta = door.altporta = door.inizioispezione = 0.0;
    if (kind != kPlainPanel && before == kPlainPanel) {
        door.lenporta = panel.lucex;
        door.altporta = panel.lucey;
        door.inizioispezione = panel.posx + m_dProfileWidth;
        door.latoPortina = m_nWallIndex == kRightSideWall ? 1 : 0;
        panel.hinge = static_cast<short>(door.inc);
    }
    section->SetDoor(door);
}
