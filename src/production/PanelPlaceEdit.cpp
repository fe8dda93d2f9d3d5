#include "production/PanelPlaceEdit.h"

#include "data/CLanguage.h"
#include "offer/COffer.h"
#include "production/PanelList.h"
#include "production/PanelMachiningForm.h"
#include "production/ProductionSession.h"
#include "production/UnitPanelisation.h"
#include "production/UnitProductionData.h"
#include "sections/core/SeriesConstants.h"

namespace PanelPlaceEdit {

namespace {

constexpr short kDoorKinds = 3;   // plain, door, removable door
constexpr int kInletWall = 1;
constexpr int kOutletWall = 3;
constexpr int kTextNotPanelised = 231000;
constexpr int kTextNoSuchWall = 231001;
constexpr int kTextNoSuchPanel = 231002;
constexpr int kTextPlaceAlreadyEmpty = 231003;
constexpr int kTextPlaceAlreadyPanelled = 231004;
constexpr int kTextDoorOnEmptyPlace = 231005;
constexpr int kTextNoSuchEndWall = 231006;
constexpr int kTextWallAlreadyPanelled = 231007;

// The panel at the place; null with `error` when the unit is not panelised or has no such place.
svilPann* PlaceOf(COffer& unit, int module, int wall, int panel, QString& error)
{
    UnitProductionData* data = UnitProductionData::Find(unit) ? &UnitProductionData::Of(unit) : nullptr;
    if (!data || !data->IsPanelised()) {
        error = g_Language.GetText(kTextNotPanelised);
        return nullptr;
    }
    if (module < 0 || module >= static_cast<int>(data->modules.size()) || wall < 1 ||
        wall > infoPannelliSezione::kWallCount) {
        error = g_Language.GetText(kTextNoSuchWall)
                    .arg(module + 1)
                    .arg(wall);
        return nullptr;
    }
    std::vector<svilPann>& panels = data->modules[static_cast<size_t>(module)].Wall(wall).Sviluppi;
    if (panel < 0 || panel >= static_cast<int>(panels.size())) {
        error = g_Language.GetText(kTextNoSuchPanel)
                    .arg(panel + 1)
                    .arg(wall)
                    .arg(module + 1);
        return nullptr;
    }
    return &panels[static_cast<size_t>(panel)];
}

// The panel list and texts follow the edited panels; the next save stores the edited layout.
void PanelsEdited(COffer& unit)
{
    UnitProductionData& data = UnitProductionData::Of(unit);
    const PanelList list(unit.Row());
    list.Build(data.modules, unit.HasTechnicalCompartment(), data.panelList, data.summary);
    data.stored.edited = true;
    ProductionSession::KeepLayout(unit);
}

} // namespace

bool SetPlaceEmpty(COffer& unit, int module, int wall, int panel, bool empty, QString& error)
{
    svilPann* place = PlaceOf(unit, module, wall, panel, error);
    if (!place)
        return false;
    if (place->bEmpty == empty) {
        error = empty ? g_Language.GetText(kTextPlaceAlreadyEmpty) : g_Language.GetText(kTextPlaceAlreadyPanelled);
        return false;
    }
    place->bEmpty = empty;
    PanelsEdited(unit);
    return true;
}

bool CycleDoor(COffer& unit, int module, int wall, int panel, QString& error)
{
    svilPann* place = PlaceOf(unit, module, wall, panel, error);
    if (!place)
        return false;
    if (place->bEmpty) {
        error = g_Language.GetText(kTextDoorOnEmptyPlace);
        return false;
    }
    const short kind = static_cast<short>((place->bDoor + 1) % kDoorKinds);
    const infoPannelliSezione& owner = UnitProductionData::Of(unit).modules[static_cast<size_t>(module)];
    const double profile = owner.startProfile > 0.0 ? owner.startProfile : SeriesConstants::PanelProfileWidth(unit.Row().Serie);
    // as the panel dialog does: on a side wall the section under the panel takes the door
    PanelMachiningForm form(*place, wall - 1, owner.sections, profile);
    form.SetDoorKind(kind);
    form.Commit(*place);
    place->bDoor = kind;
    PanelsEdited(unit);
    return true;
}

bool AddEndWallPanels(COffer& unit, int module, int wall, QString& error)
{
    UnitProductionData* data = UnitProductionData::Find(unit) ? &UnitProductionData::Of(unit) : nullptr;
    if (!data || !data->IsPanelised() || module < 0 || module >= static_cast<int>(data->modules.size()) ||
        (wall != kInletWall && wall != kOutletWall)) {
        error = g_Language.GetText(kTextNoSuchEndWall)
                    .arg(module + 1)
                    .arg(wall);
        return false;
    }
    infoPannelliSezione& target = data->modules[static_cast<size_t>(module)];
    if (target.IsWallShown(wall)) {
        error = g_Language.GetText(kTextWallAlreadyPanelled);
        return false;
    }
    target.wallShown[static_cast<size_t>(wall - 1)] = true;
    // only this wall is panelised: the edits of the other walls stay
    UnitPanelisation(unit).BuildWallPanels(module, wall);
    PanelsEdited(unit);
    return true;
}

} // namespace PanelPlaceEdit
