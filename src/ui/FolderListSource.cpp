#include "ui/FolderListSource.h"

#include "offer/COffer.h"
#include "production/UnitProductionData.h"
#include "ui/UnitInfoTexts.h"

namespace FolderListSource {

namespace {

FolderPanel PanelOf(const PannelliDim& line)
{
    FolderPanel panel;
    panel.quantity = line.count;
    panel.length = line.x;
    panel.height = line.y;
    panel.confirmed = line.flag != 0;
    panel.kind = line.bDoor;
    for (const panelFace& face : line.faces)
        panel.places.push_back({face.label, face.count});
    return panel;
}

FolderModule ModuleOf(const infoPannelliSezione& module)
{
    FolderModule out;
    out.lengths = {module.length, 0.0, 0.0};
    out.upperOrReturn = module.returnPart || module.upperLine;
    out.x = module.startX;
    out.y = module.startY;
    for (int w = 0; w < infoPannelliSezione::kWallCount; ++w)
        out.walls[size_t(w)] = module.wallShown[size_t(w)];
    return out;
}

} // namespace

FolderListInput FromUnit(const COffer& unit)
{
    FolderListInput input;
    input.technicalCompartment = unit.HasTechnicalCompartment();
    if (const UnitProductionData* data = UnitProductionData::Find(unit); data && data->IsPanelised()) {
        for (const PannelliDim& line : data->panelList)
            input.panels.push_back(PanelOf(line));
        for (const infoPannelliSezione& module : data->modules)
            if (module.active)
                input.modules.push_back(ModuleOf(module));
    }
    for (const UnitInfoTexts::ComboEntry& entry : UnitInfoTexts::ComboEntries(unit, input.currentUnit))
        input.units.push_back(entry.text);
    return input;
}

} // namespace FolderListSource
