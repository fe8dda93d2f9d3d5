#include "app/PrintedModules.h"

#include "offer/COffer.h"
#include "production/ProductionCasing.h"
#include "production/UnitProductionData.h"

std::vector<PrintedModule> PrintedModules::Of(const COffer& unit)
{
    std::vector<PrintedModule> out;
    const UnitProductionData* data = UnitProductionData::Find(unit);
    const std::optional<ProductionCasing> casing = ProductionCasing::Of(unit);
    if (!data || !data->IsPanelised() || !casing)
        return out;
    // A profile width below 0 stands for the series' full frame profile.
    const auto profile = [&](double width) { return width < 0.0 ? casing->profileWidth : width; };
    for (const infoPannelliSezione& module : data->modules) {
        if (!module.active)
            continue;
        PrintedModule printed;
        printed.number = static_cast<int>(out.size()) + 1;
        printed.length = profile(module.startProfile) + module.length + profile(module.endProfile);
        printed.height = module.height;
        printed.weight = module.weight;
        printed.upperLine = module.upperLine || (unit.Row().verticale != 0 && module.returnPart);
        printed.techCompartment = module.name == infoPannelliSezione::kTechCompartmentName;
        for (const CBaseSect* section : module.sections)
            printed.sections.push_back(section->GetPosition());
        out.push_back(std::move(printed));
    }
    return out;
}
