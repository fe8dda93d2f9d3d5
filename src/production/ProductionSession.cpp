#include "production/ProductionSession.h"

#include "data/CLanguage.h"
#include "offer/COffer.h"
#include "platform/MessageSink.h"
#include "production/PanelList.h"
#include "production/ProductionInfoStore.h"
#include "production/ProductionLayoutStore.h"
#include "production/UnitPanelisation.h"
#include "production/UnitProductionData.h"

namespace {

constexpr int kTextLoadSavedLayout = 710120;
const QString kLoadSavedLayout =
    QStringLiteral("Ci sono modifiche all'esecutivo salvate per questa macchina.\nCaricare le modifiche?");

// Whether the engineer takes the production layout saved with the unit (else it is computed
// from the sections again, and the next save replaces the saved one).
bool TakeSavedLayout()
{
    QString text = g_PrintLanguage.GetText(kTextLoadSavedLayout);
    if (text.trimmed().isEmpty())
        text = kLoadSavedLayout;
    return MessageSink::Current().Ask(QString(), text, true);
}

// The next save stores no layout (or the one taken after an edit) in place of the saved one.
void DropLayout(UnitProductionData& data)
{
    data.layout = StoredLayout();
    data.modulesEdited = false;
    data.ReleaseModuleLayout();
}

void AddWarning(QString& warning, const QString& text)
{
    if (!warning.isEmpty())
        warning += QLatin1Char(' ');
    warning += text;
}

} // namespace

bool ProductionSession::Open(COffer& unit, QString& error, QString& warning)
{
    // A unit taken while in production mode starts again from its design lengths.
    unit.SetProductionMode(false);
    unit.SetProductionMode(true);
    UnitProductionData& data = UnitProductionData::Of(unit);
    data.ReleaseModuleLayout();   // fixed again below when the stored module sizes are taken
    data.reinforcementsEdited = false;   // taken again below with the stored layout
    if (!data.layout.IsEmpty() && !data.layoutAsked && !TakeSavedLayout())
        DropLayout(data);
    data.layoutAsked = true;
    const StoredLayout saved = data.layout;
    const bool sectionsFit = saved.sections.empty() || ProductionLayoutStore::ApplyToSections(saved, unit);
    UnitPanelisation panelisation(unit);
    if (!panelisation.RecalcStructure(true, error)) {
        unit.SetProductionMode(false);
        return false;
    }
    // The stored module rows name modules of the stored section list: without it they are not taken.
    const bool moduleRows =
        !saved.modules.empty() || !saved.omegas.empty() || !saved.walls.empty() || !saved.reinforcements.empty();
    if (!sectionsFit) {
        AddWarning(warning, QStringLiteral("The stored production layout no longer matches the unit's sections: "
                                           "it is computed again."));
        DropLayout(data);
    } else if (moduleRows && !ProductionLayoutStore::ApplyToModules(saved, data)) {
        AddWarning(warning, QStringLiteral("The stored production layout no longer fits the unit's modules: "
                                           "they are computed again."));
        DropLayout(data);
    } else if (moduleRows && !panelisation.RecalcStructure(false, error)) {
        unit.SetProductionMode(false);
        return false;
    } else if (!saved.modules.empty()) {
        data.FixModuleLayout();
    }
    data.omegasEdited = moduleRows && !saved.omegas.empty() && !data.layout.IsEmpty();
    QString panelWarning;
    if (!data.stored.panels.empty() &&
        !ProductionInfoStore::Apply(data.stored, data.modules, unit.Row().latoispezione.value_or(0), panelWarning))
        AddWarning(warning, panelWarning + QStringLiteral(" The panels are computed again."));
    const PanelList panels(unit.Row());
    panels.Build(data.modules, unit.HasTechnicalCompartment(), data.panelList, data.summary);
    data.stored.edited = true;
    data.layoutSaved = true;
    return true;
}

void ProductionSession::KeepLayout(COffer& unit)
{
    TakeLayout(unit);
    unit.NoteProductionLayoutChange();
}

void ProductionSession::TakeLayout(COffer& unit)
{
    UnitProductionData& data = UnitProductionData::Of(unit);
    data.layout = ProductionLayoutStore::FromUnit(unit, data, data.modulesEdited);
    data.layoutSaved = false;
}

namespace {

// The unit's module `module`, null when it has none.
infoPannelliSezione* ModuleOf(COffer& unit, int module)
{
    if (!UnitProductionData::Find(unit))
        return nullptr;
    std::vector<infoPannelliSezione>& modules = UnitProductionData::Of(unit).modules;
    return module >= 0 && module < static_cast<int>(modules.size()) ? &modules[static_cast<size_t>(module)] : nullptr;
}

} // namespace

bool ProductionSession::ApplyModule(COffer& unit, int module, const infoPannelliSezione& edited)
{
    infoPannelliSezione* record = ModuleOf(unit, module);
    if (!record)
        return false;
    *record = edited;
    return true;
}

bool ProductionSession::ApplyPanel(COffer& unit, int module, int wall, int panel, const svilPann& edited)
{
    infoPannelliSezione* owner = ModuleOf(unit, module);
    if (!owner || wall < 1 || wall > infoPannelliSezione::kWallCount)
        return false;
    std::vector<svilPann>& panels = owner->Wall(wall).Sviluppi;
    if (panel < 0 || panel >= static_cast<int>(panels.size()))
        return false;
    panels[static_cast<size_t>(panel)] = edited;
    return true;
}
