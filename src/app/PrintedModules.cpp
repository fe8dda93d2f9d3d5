#include "app/PrintedModules.h"

#include "offer/COffer.h"
#include "production/ModulePlacement.h"
#include "production/ProductionCasing.h"
#include "production/UnitProductionData.h"

std::vector<PrintedModule> PrintedModules::Of(const COffer& unit)
{
    std::vector<PrintedModule> out;
    const UnitProductionData* data = UnitProductionData::Find(unit);
    const std::optional<ProductionCasing> casing = ProductionCasing::Of(unit);
    if (!data || !data->IsPanelised() || !casing)
        return out;
    for (const infoPannelliSezione& module : data->modules) {
        if (!module.active)
            continue;
        PrintedModule printed;
        printed.number = static_cast<int>(out.size()) + 1;
        printed.length = ModulePlacement::OuterLength(module, casing->profileWidth);
        printed.height = module.height;
        printed.weight = module.weight;
        printed.upperLine = module.upperLine || (unit.Row().verticale != 0 && module.returnPart);
        printed.returnPart = module.returnPart;
        printed.piece = module.piece;
        printed.techCompartment = module.name == infoPannelliSezione::kTechCompartmentName;
        for (const CBaseSect* section : module.sections)
            printed.sections.push_back(section->GetPosition());
        out.push_back(std::move(printed));
    }
    return out;
}
