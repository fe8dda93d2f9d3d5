#include "production/UnitProductionData.h"

#include "offer/COffer.h"
#include "production/ModulePlacement.h"
#include "production/ProductionCasing.h"
#include "production/ProductionInfoStore.h"
#include "production/ProductionLayoutStore.h"

#include <QHash>

#include <algorithm>

#include <functional>

std::unique_ptr<IUnitProductionData> UnitProductionData::Clone() const
{
    return std::make_unique<UnitProductionData>(*this);
}

std::unique_ptr<IUnitProductionData> UnitProductionData::MakeEmpty() const
{
    return std::make_unique<UnitProductionData>();
}

bool UnitProductionData::Save(CDBCmdBase& db, int idOfferRighe, QString& error) const
{
    return ProductionInfoStore::Write(db, idOfferRighe, *this, error) &&
           ProductionLayoutStore::Write(db, idOfferRighe, layout, error);
}

bool UnitProductionData::Load(CDBCmdBase& db, int idOfferRighe, QString& error)
{
    StoredPanels read;
    StoredLayout readLayout;
    if (!ProductionInfoStore::Read(db, idOfferRighe, read, error) ||
        !ProductionLayoutStore::Read(db, idOfferRighe, readLayout, error))
        return false;
    stored = std::move(read);
    layout = std::move(readLayout);
    modulesEdited = !layout.modules.empty();
    layoutAsked = false;
    return true;
}

void UnitProductionData::Clear()
{
    *this = UnitProductionData();
}

void UnitProductionData::NoteDivision(const COffer& unit)
{
    m_divided = DivisionInputs::Of(unit);
    m_bDivided = true;
}

bool UnitProductionData::IsDividedFrom(const COffer& unit) const
{
    return m_bDivided && !modules.empty() && m_divided.Holds(unit);
}

std::optional<double> UnitProductionData::CasingLength(const COffer& unit) const
{
    const std::optional<ProductionCasing> casing = ProductionCasing::Of(unit);
    if (!casing || !IsDividedFrom(unit))
        return std::nullopt;
    return ModulePlacement::Extent(modules, casing->profileWidth, ModulePlacement::SharesOrigin(unit));
}

void UnitProductionData::FixModuleLayout()
{
    fixedModules = modules;
    for (infoPannelliSezione& module : fixedModules)
        module.sections.clear();
    layoutFixed = true;
}

void UnitProductionData::ReleaseModuleLayout()
{
    fixedModules.clear();
    layoutFixed = false;
}

void UnitProductionData::SectionsChanged()
{
    // Edited panels are kept as rows; the sections under them may be gone already.
    StoredPanels kept = stored.edited ? ProductionInfoStore::FromModules(modules, false) : std::move(stored);
    kept.edited = false;
    std::vector<infoPannelliSezione> fixed = std::move(fixedModules);
    for (infoPannelliSezione& module : fixed)
        module.sections.clear();
    const bool wasFixed = layoutFixed;
    StoredLayout keptLayout = std::move(layout);
    const bool wasEdited = modulesEdited;
    const bool wasAsked = layoutAsked;
    Clear();
    stored = std::move(kept);
    layout = std::move(keptLayout);
    modulesEdited = wasEdited;
    layoutAsked = wasAsked;
    fixedModules = std::move(fixed);
    layoutFixed = wasFixed;
}

UnitProductionData& UnitProductionData::Of(COffer& unit)
{
    auto* data = dynamic_cast<UnitProductionData*>(unit.GetProductionData());
    if (!data) {
        auto made = std::make_unique<UnitProductionData>();
        data = made.get();
        unit.SetProductionData(std::move(made));
    }
    return *data;
}

const UnitProductionData* UnitProductionData::Find(const COffer& unit)
{
    return dynamic_cast<const UnitProductionData*>(unit.GetProductionData());
}

void UnitProductionData::SetCasingValues(double clearance, double doublePanelThickness)
{
    m_dClearance = clearance;
    m_dDoublePanel = doublePanelThickness;
}

int UnitProductionData::PanelsOfSection(int position) const
{
    int panels = 0;
    for (const infoPannelliSezione& module : modules) {
        const bool holds = std::any_of(module.sections.begin(), module.sections.end(),
                                       [position](const CBaseSect* s) { return s && s->GetPosition() == position; });
        if (!holds)
            continue;
        for (const infoPareteSezione& wall : module.walls)
            panels += static_cast<int>(wall.Sviluppi.size());
    }
    return panels;
}

int UnitProductionData::TotalPanels() const
{
    int panels = 0;
    for (const PannelliDim& line : panelList)
        panels += line.count;
    return panels;
}

std::optional<double> UnitProductionData::GetPanelValue(const QString& name, int position) const
{
    if (!m_bPanelised)
        return std::nullopt;
    // Drip trays are cut into pieces of at most kTrayMaxLength x kTrayMaxDepth (integer divisions).
    const int length = static_cast<int>(trayLength);
    const int depth = static_cast<int>(trayDepth);
    using Value = std::function<double()>;
    const QHash<QString, Value> values{
        {QStringLiteral("ALETTAOMEGA"), [&] { return m_dClearance; }},
        {QStringLiteral("PANN"), [&] { return static_cast<double>(static_cast<int>(m_dDoublePanel) / 2); }},
        {QStringLiteral("NPANNELLI"), [&] { return static_cast<double>(PanelsOfSection(position)); }},
        {QStringLiteral("NTOTPANNELLI"), [&] { return static_cast<double>(TotalPanels()); }},
        // No formula stands on one panel of the list: a panel's sizes are 0.
        {QStringLiteral("LPANN"), [] { return 0.0; }},
        {QStringLiteral("HPANN"), [] { return 0.0; }},
        {QStringLiteral("LENBAC"), [&] { return static_cast<double>(length / (length / kTrayMaxLength + 1)); }},
        {QStringLiteral("PROFBAC"), [&] { return static_cast<double>(depth / (depth / kTrayMaxDepth + 1)); }},
        {QStringLiteral("NUMBAC"),
         [&] { return static_cast<double>((depth / kTrayMaxDepth + 1) * ((length - kTrayEndAllowance) / kTrayMaxLength + 1)); }},
    };
    const auto it = values.constFind(name);
    if (it == values.constEnd())
        return std::nullopt;
    return (*it)();
}
