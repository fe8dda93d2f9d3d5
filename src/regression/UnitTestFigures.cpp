#include "regression/UnitTestFigures.h"

#include "data/CCatalogue.h"
#include "offer/COffer.h"
#include "platform/NumberUtil.h"
#include "production/UnitProductionData.h"

#include <cmath>

namespace UnitTestFigures {

namespace {

// The module (0-based) that holds the section at 1-based `position`; -1 when none does.
int ModuleOf(const UnitProductionData* production, int position)
{
    if (!production)
        return -1;
    for (size_t m = 0; m < production->modules.size(); ++m) {
        for (const CBaseSect* s : production->modules[m].sections) {
            if (s && s->GetPosition() == position)
                return static_cast<int>(m);
        }
    }
    return -1;
}

TestSectionResult SectionFigures(CBaseSect& section, int progr, const UnitProductionData* production)
{
    TestSectionResult r;
    r.kind = section.GetKind();
    r.progr = progr;
    r.position = section.GetPosition();
    r.module = ModuleOf(production, r.position);
    r.valid = section.IsValid();
    r.details = section.GetTestDetails();
    if (!r.valid) {
        r.price = r.hours = r.weight = r.pressureDrop = r.length = r.sheetArea = -1.0;
        return r;
    }
    r.price = CurrencyToDouble(section.GetPrice());
    r.hours = section.GetLabourMinutes() / 60.0;
    r.weight = section.GetWeight();
    r.pressureDrop = section.GetPressureDrop();
    r.length = std::round(section.GetLength());
    r.sheetArea = section.GetSheetMetalTotal();
    return r;
}

void TakePanels(const UnitProductionData& production, TestUnitResult& r)
{
    for (const PannelliDim& line : production.panelList) {
        r.panels += line.count;
        r.panelArea += line.x * line.y / 1000000.0 * line.count;
    }
    for (size_t m = 0; m < production.modules.size(); ++m) {
        const infoPannelliSezione& module = production.modules[m];
        for (int face = 0; face < infoPannelliSezione::kWallCount; ++face) {
            for (const svilPann& p : module.walls[static_cast<size_t>(face)].Sviluppi) {
                r.panelRows.push_back({static_cast<int>(m), face, p.x, p.y, p.bDoor, p.bEmpty ? 1 : 0, p.matInterno,
                                       p.matEsterno, p.spessoreLamInterno, p.spessoreLamEsterno, p.spessore});
            }
        }
    }
}

} // namespace

TestUnitResult Take(COffer& unit, int idOffer, int idRow, int airFlow)
{
    TestUnitResult r;
    r.idOffer = idOffer;
    r.idRow = idRow;
    r.idMacchina = unit.Row().IDMacchina;
    r.airFlow = airFlow;
    r.sigla = unit.Header().Cliente + QLatin1Char(' ') + unit.Row().Riferimento + unit.Row().Sigla;
    const UnitPrice& price = unit.GetUnitPrice();
    r.price = price.IsValid() ? CurrencyToDouble(price.total) : -1.0;
    r.valid = unit.AllSectionsValid();
    if (!price.IsValid())
        r.unpriced = r.valid ? QStringList{price.error} : unit.DescribeInvalidSections();
    r.weight = price.weight;
    r.panelThickness = unit.Row().SpessorePannelli;
    r.length = unit.GetLength();
    r.energyClass = price.euroventClass;
    r.height = static_cast<int>(unit.CalcMachineHeight());
    r.width = unit.GetMachineWidth();
    r.hours = price.labourHours;
    r.labourCost = price.labourHours * CurrencyToDouble(CCatalogue::Instance().LabourPrice());
    const UnitProductionData* production = UnitProductionData::Find(unit);
    if (production) {
        r.modules = static_cast<int>(production->modules.size());
        TakePanels(*production, r);
    }
    for (int i = 0; i < unit.GetSectionCount(); ++i) {
        if (CBaseSect* section = unit.GetSectionAt(i))
            r.sections.push_back(SectionFigures(*section, i, production));
    }
    return r;
}

} // namespace UnitTestFigures
