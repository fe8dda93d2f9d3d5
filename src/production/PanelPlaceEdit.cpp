#include "production/PanelPlaceEdit.h"

#include "offer/COffer.h"
#include "production/PanelList.h"
#include "production/ProductionSession.h"
#include "production/UnitProductionData.h"

namespace PanelPlaceEdit {

bool SetPlaceEmpty(COffer& unit, int module, int wall, int panel, bool empty, QString& error)
{
    UnitProductionData* data = UnitProductionData::Find(unit) ? &UnitProductionData::Of(unit) : nullptr;
    if (!data || !data->IsPanelised()) {
        error = QStringLiteral("La macchina non è pannellizzata: il pannello non è stato cambiato.");
        return false;
    }
    if (module < 0 || module >= static_cast<int>(data->modules.size()) || wall < 1 ||
        wall > infoPannelliSezione::kWallCount) {
        error = QStringLiteral("Il modulo %1 o la parete %2 non esiste: il pannello non è stato cambiato.")
                    .arg(module + 1)
                    .arg(wall);
        return false;
    }
    std::vector<svilPann>& panels = data->modules[static_cast<size_t>(module)].Wall(wall).Sviluppi;
    if (panel < 0 || panel >= static_cast<int>(panels.size())) {
        error = QStringLiteral("Il pannello %1 della parete %2 del modulo %3 non esiste: nulla è stato cambiato.")
                    .arg(panel + 1)
                    .arg(wall)
                    .arg(module + 1);
        return false;
    }
    svilPann& place = panels[static_cast<size_t>(panel)];
    if (place.bEmpty == empty) {
        error = empty ? QStringLiteral("Il posto è già senza pannello.") : QStringLiteral("Il posto ha già il suo pannello.");
        return false;
    }
    place.bEmpty = empty;
    const PanelList list(unit.m_row);
    list.Build(data->modules, unit.HasTechnicalCompartment(), data->panelList, data->summary);
    PanelList::BuildTexts(data->panelList);
    data->stored.edited = true;
    ProductionSession::KeepLayout(unit);
    return true;
}

} // namespace PanelPlaceEdit
