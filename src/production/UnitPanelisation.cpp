#include "production/UnitPanelisation.h"

#include "offer/COffer.h"
#include "production/FrameStructure.h"
#include "production/ModuleDivision.h"
#include "production/PanelList.h"
#include "production/PanelModuleAdapter.h"
#include "production/UnitProductionData.h"
#include "production/WallPanelisation.h"
#include "sections/core/SectionKind.h"

#include <algorithm>

namespace {

constexpr short kStainless = 3;
constexpr double kDrainingFloorSheet = 1.0;   // mm of the stainless inner sheet of a draining floor
constexpr int kCompartmentPostKind = 2;
constexpr int kFloor = 6;
// The order in which the walls of a module are panelised.
constexpr std::array<int, 6> kWallOrder{2, 4, 5, 6, 1, 3};

PanelMaterials MaterialsOf(COffer& unit, bool stainlessInside)
{
    PanelMaterials m;
    m.matInterno = stainlessInside ? kStainless : unit.Row().MatInterno;
    m.matEsterno = unit.Row().MatEsterno;
    m.isolamento = unit.Row().Isolante;
    m.spessoreLamInterno = unit.Row().SPESPANEST.value_or(0);
    m.maxPanelSize = unit.GetStructurePrices().PanelSizeLimit1;
    m.maxPanelSize2 = unit.GetStructurePrices().PanelSizeLimit2;
    return m;
}

bool HoldsGermicidal(const infoPannelliSezione& module)
{
    return std::any_of(module.sections.begin(), module.sections.end(),
                       [](const CBaseSect* s) { return s && s->GetKind() == kUvTunnel; });
}

} // namespace

UnitPanelisation::UnitPanelisation(COffer& unit) : m_unit(unit), m_data(UnitProductionData::Of(unit)) {}

std::pair<double, double> UnitPanelisation::WallSize(const COffer& unit, const UnitProductionData& data, int module,
                                                     int wall)
{
    const std::optional<ProductionCasing> casing = ProductionCasing::Of(unit);
    if (!casing || module < 0 || module >= static_cast<int>(data.modules.size()))
        return {0.0, 0.0};
    const infoPannelliSezione& m = data.modules[static_cast<size_t>(module)];
    double length = m.length;
    if (length == 0.0 && m.piece == 1 && module > 0 && unit.GetGeometry().IsStacked())
        length = data.modules[static_cast<size_t>(module - 1)].length;
    const double innerHeight = m.height - casing->doublePanel + casing->heightAllowance;
    switch (wall) {
    case 1:
    case 3: return {m.width, innerHeight};
    case 2:
    case 4: return {length, innerHeight};
    default: return {length, m.width};
    }
}

bool UnitPanelisation::CalcPanels(QString& error, Drawing drawing)
{
    const std::optional<ProductionCasing> casing = ProductionCasing::Of(m_unit);
    if (!casing) {
        m_data.modules.clear();
        m_data.SetPanelised(false);
        error = QStringLiteral("Unknown series %1: no panels calculation.").arg(m_unit.Row().Serie);
        return false;
    }
    return ModuleDivision(m_unit, m_data, *casing).CalcPanels(error, drawing == Drawing::Records);
}

void UnitPanelisation::BuildWallPanels(int module, int wall)
{
    const std::optional<ProductionCasing> casing = ProductionCasing::Of(m_unit);
    if (!casing)
        return;
    for (int m = 0; m < static_cast<int>(m_data.modules.size()); ++m) {
        if (module >= 0 && m != module)
            continue;
        infoPannelliSezione& mod = m_data.modules[static_cast<size_t>(m)];
        const WallPanelisation walls(*casing, MaterialsOf(m_unit, HoldsGermicidal(mod)));
        for (int w : kWallOrder) {
            if ((wall > 0 && w != wall) || !mod.IsWallShown(w))
                continue;
            const auto [along, across] = WallSize(m_unit, m_data, m, w);
            infoPareteSezione& target = mod.Wall(w);
            target.moduleNumber = m;
            target.outerX = along + 2.0 * casing->profileWidth;
            target.outerY = across + 2.0 * casing->profileWidth;
            walls.PanelizeWall(target, along, across, mod.thicknessCode);
        }
    }
}

void UnitPanelisation::SplitLargePanels()
{
    const std::optional<ProductionCasing> casing = ProductionCasing::Of(m_unit);
    const size_t count = m_data.modules.size() - (m_unit.HasTechnicalCompartment() ? 1 : 0);
    for (size_t m = 0; m < count; ++m) {
        infoPannelliSezione& mod = m_data.modules[m];
        const WallPanelisation walls(*casing, MaterialsOf(m_unit, HoldsGermicidal(mod)));
        for (int w = 1; w <= infoPannelliSezione::kWallCount; ++w) {
            const bool endWall = w == 1 || w == 3;
            if (endWall && !mod.IsWallShown(w)) {
                walls.AddEndWallPosts(mod.Wall(w), mod.width, WallSize(m_unit, m_data, static_cast<int>(m), w).second);
                continue;
            }
            if (mod.IsWallShown(w) && walls.SplitLargePanels(mod.Wall(w)))
                BuildWallPanels(static_cast<int>(m), w);
        }
    }
}

void UnitPanelisation::MarkSectionPanels()
{
    for (infoPannelliSezione& module : m_data.modules) {
        PanelModuleAdapter panels(module);
        // Each section marks its panels knowing where it starts in the module.
        module.sectionStart = 0.0;
        for (CBaseSect* section : module.sections) {
            section->MarkModulePanels(panels);
            module.sectionStart += section->GetLength();
        }
    }
}

bool UnitPanelisation::RecalcStructure(bool calcPanels, QString& error, Drawing drawing)
{
    if (m_unit.Row().IDMacchina < 0 || m_unit.GetSectionCount() == 0) {
        error = QStringLiteral("The unit has no size or no sections: no panels calculation.");
        return false;
    }
    // Reinforcements the engineer edited stay with the modules rebuilt from the sections as
    // long as the unit keeps its module count.
    std::vector<std::vector<infoRinforzo>> edited;
    if (calcPanels && m_data.reinforcementsEdited) {
        for (const infoPannelliSezione& module : m_data.modules)
            edited.push_back(module.reinforcements);
    }
    if (calcPanels && !CalcPanels(error, drawing)) {
        m_unit.DropPrice();
        return false;
    }
    if (calcPanels && m_data.reinforcementsEdited) {
        m_data.reinforcementsEdited = edited.size() == m_data.modules.size();
        for (size_t m = 0; m < edited.size() && m_data.reinforcementsEdited; ++m)
            m_data.modules[m].reinforcements = edited[m];
    }
    const std::optional<ProductionCasing> casing = ProductionCasing::Of(m_unit);
    if (!casing)
        return CalcPanels(error, drawing);
    BuildWallPanels(-1, -1);
    SplitLargePanels();
    MarkSectionPanels();
    if (m_unit.Row().FONDIDRENANTI.value_or(0) != 0) {
        for (infoPannelliSezione& module : m_data.modules) {
            for (svilPann& panel : module.Wall(kFloor).Sviluppi) {
                panel.matInterno = kStainless;
                panel.spessoreLamInterno = kDrainingFloorSheet;
            }
        }
    }
    if (m_unit.HasTechnicalCompartment() && !m_data.modules.empty()) {
        infoPannelliSezione& compartment = m_data.modules.back();
        for (infoOmega& post : compartment.Wall(m_unit.GetConnectionSide() == 1 ? 2 : 4).Omega)
            post.TIPOPROFILO = kCompartmentPostKind;
    }
    for (infoPannelliSezione& module : m_data.modules) {
        for (infoPareteSezione& wall : module.walls)
            wall.Omega.Sort(&infoOmega::PositionBefore);
    }
    FrameStructure frame(m_unit, m_data, *casing);
    frame.Calc();
    frame.CalcModuleWeights();
    frame.BuildUnitBaseFrameList();
    const PanelList panels(m_unit.Row());
    panels.Build(m_data.modules, m_unit.HasTechnicalCompartment(), m_data.panelList, m_data.summary);
    m_data.SetCasingValues(casing->clearance, casing->doublePanel);
    m_data.SetPanelised(true);
    m_unit.CalcLength();   // the casing's, as the modules now stand
    return true;
}

void UnitPanelisation::CalcModuleProfiles()
{
    const std::optional<ProductionCasing> casing = ProductionCasing::Of(m_unit);
    if (!casing || !m_data.IsPanelised())
        return;
    FrameStructure frame(m_unit, m_data, *casing);
    frame.Calc();
    frame.BuildUnitBaseFrameList();
}

bool UnitPanelisation::CompleteDrawingRecords(QString& error)
{
    if (!m_data.IsPanelised() || m_data.HasDrawingRecords())
        return true;
    // The same panelisation with the records, of which only the records are taken: the
    // costing has added to the modules' weights since its panelisation.
    const UnitProductionData priced = m_data;
    if (!RecalcStructure(true, error)) {
        m_data = priced;
        return false;
    }
    if (m_data.modules.size() != priced.modules.size())
        return true;   // the modules came out otherwise: the new panelisation stands whole
    std::vector<infoPannelliSezione> drawn = std::move(m_data.modules);
    m_data = priced;
    for (size_t m = 0; m < drawn.size(); ++m) {
        infoPannelliSezione& module = m_data.modules[m];
        module.drawRecords = std::move(drawn[m].drawRecords);
        module.cadObjects = std::move(drawn[m].cadObjects);
        module.missingPriceCodes = std::move(drawn[m].missingPriceCodes);
    }
    m_data.SetDrawingRecords(true);
    return true;
}
