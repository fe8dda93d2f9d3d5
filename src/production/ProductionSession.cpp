#include "production/ProductionSession.h"

#include "offer/COffer.h"
#include "production/PanelList.h"
#include "production/ProductionInfoStore.h"
#include "production/UnitPanelisation.h"
#include "production/UnitProductionData.h"

bool ProductionSession::Open(COffer& unit, QString& error, QString& warning)
{
    if (!UnitPanelisation(unit).RecalcStructure(true, error))
        return false;
    UnitProductionData& data = UnitProductionData::Of(unit);
    if (!data.stored.panels.empty() && !ProductionInfoStore::Apply(data.stored, data.modules, warning))
        warning += QStringLiteral(" The panels are computed again.");
    const PanelList panels(unit.m_row);
    panels.Build(data.modules, unit.HasTechnicalCompartment(), data.panelList, data.summary);
    PanelList::BuildTexts(data.panelList);
    data.stored.edited = true;
    return true;
}
