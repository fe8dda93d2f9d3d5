#include "production/ProductionLayoutEdit.h"

#include "data/CLanguage.h"
#include "offer/COffer.h"
#include "platform/CDBCmdBase.h"
#include "platform/MessageSink.h"
#include "production/ModuleShift.h"
#include "production/OmegaMoves.h"
#include "production/PanelsBesideOmega.h"
#include "production/PanelEdits.h"
#include "production/PanelList.h"
#include "production/ProductionCasing.h"
#include "production/ProductionLayoutStore.h"
#include "production/ProductionLimits.h"
#include "production/ProductionSession.h"
#include "production/ReinforcementEdit.h"
#include "production/UnitPanelisation.h"
#include "production/UnitProductionData.h"
#include "sections/core/CBaseSect.h"
#include "sections/core/SectionKind.h"
#include "sections/core/SeriesConstants.h"

#include <algorithm>

namespace {

// Frame size of a module end by series, mm: what a section split over two modules leaves out.
double FrameSize(int serie)
{
    switch (serie) {
    case 1:
    case 3:
        return 80.0;
    case 2:
        return 100.0;
    case 4:
        return 120.0;
    default:
        return 0.0;
    }
}

// The text `id`, or `fallback` while the text table has none or only a blank.
QString TextOr(const CLanguage& language, int id, const char* fallback)
{
    const QString text = language.GetText(id);
    return text.trimmed().isEmpty() ? QString::fromUtf8(fallback) : text;
}

int SectionIndex(const COffer& unit, const CBaseSect* section)
{
    for (int i = 0; i < unit.GetSectionCount(); ++i)
        if (unit.GetSectionAt(i) == section)
            return i;
    return -1;
}

// The length a module holds with the section lengths of `rows`, mm (without its end profiles).
double ModuleLength(const COffer& unit, const infoPannelliSezione& module,
                    const std::vector<ProductionLayoutEdit::SectionRow>& rows, double limit, double profile)
{
    const double frame = FrameSize(unit.Row().Serie);
    const bool stacked = unit.GetGeometry().IsStacked();
    double length = 0.0;
    for (const CBaseSect* section : module.sections) {
        const int index = SectionIndex(unit, section);
        if (index < 0)
            continue;
        const double sectionLength = rows[static_cast<size_t>(index)].length;
        if (const double split = section->GetSplitLengthBefore(); split > 0.0) {
            if (length + frame > limit + 2.0 * profile)
                break;
            length = split - frame;
        } else if (section->GetKind() != SectionKind::kMixingBox3 || stacked || sectionLength > limit) {
            // A mixing box of a single-deck unit that fits one module stands across the
            // modules' joint and adds nothing of its own.
            length += sectionLength;
        }
    }
    return length;
}

// A vertical profile of the floor that starts at the module's edge carries the reinforcement
// under its centre line along when it moves.
void CarryFloorReinforcement(const COffer& unit, UnitProductionData& data, const ProductionLayoutEdit::OmegaRow& row)
{
    constexpr int kFloor = 6;
    infoPannelliSezione& module = data.modules[static_cast<size_t>(row.module)];
    const infoOmega& old = module.Wall(row.wall).Omega[static_cast<size_t>(row.index)];
    if (row.wall != kFloor || old.ORIZZONTALE || old.SOLODIVISIONE || old.POSYOMEGA != 0.0)
        return;
    const std::optional<ProductionCasing> casing = ProductionCasing::Of(unit);
    if (!casing)
        return;
    const double profile = module.startProfile > 0.0 ? module.startProfile : casing->profileWidth;
    const double at = old.POSXOMEGA + profile + casing->corner / 2.0;
    if (ReinforcementEdit::CarryWithOmega(module, at, row.omega.POSXOMEGA - old.POSXOMEGA))
        data.reinforcementsEdited = true;
}

bool ValidOmegaPlace(const UnitProductionData& data, int module, int wall)
{
    return module >= 0 && module < static_cast<int>(data.modules.size()) && wall >= 1 &&
           wall <= infoPannelliSezione::kWallCount;
}

QString NoSuchWall(int module, int wall)
{
    return QStringLiteral("Il modulo %1 o la parete %2 non esiste: gli omega non sono stati cambiati.")
        .arg(module + 1)
        .arg(wall);
}

} // namespace

UnitProductionData* ProductionLayoutEdit::PanelisedData(COffer& unit, QString& error)
{
    UnitProductionData* data = UnitProductionData::Find(unit) ? &UnitProductionData::Of(unit) : nullptr;
    if (!data || !data->IsPanelised() || data->modules.empty()) {
        error = QStringLiteral("La macchina non è pannellizzata: l'esecutivo non è stato cambiato.");
        return nullptr;
    }
    return data;
}

bool ProductionLayoutEdit::Rebuild(COffer& unit, QString& error)
{
    const PanelEdits edits = PanelEdits::Take(UnitProductionData::Of(unit));
    if (!UnitPanelisation(unit).RecalcStructure(false, error))
        return false;
    UnitProductionData& data = UnitProductionData::Of(unit);
    if (!edits.IsEmpty()) {
        if (const int dropped = edits.Restore(data); dropped > 0) {
            MessageSink::Current().Show(MessageSink::Level::Warning, QString(),
                                        TextOr(g_Language, kTextCutOutsDropped,
                                               "%1 lavorazioni non stanno più nel loro pannello e sono state tolte.")
                                            .arg(dropped));
        }
        const PanelList panels(unit.Row());
        panels.Build(data.modules, unit.HasTechnicalCompartment(), data.panelList, data.summary);
    }
    data.stored.edited = true;
    ProductionSession::KeepLayout(unit);
    return true;
}

double ProductionLayoutEdit::DimensionTextHeight(int sectionCount, double unitLength)
{
    double height = sectionCount < 5 ? 50.0 : sectionCount <= 7 ? 55.0 : 60.0;
    if (unitLength > 7000.0)
        height += 25.0;
    else if (unitLength > 4000.0)
        height += 10.0;
    return height;
}

std::vector<ProductionLayoutEdit::SectionRow> ProductionLayoutEdit::SectionRows(const COffer& unit)
{
    std::vector<SectionRow> rows;
    for (int i = 0; i < unit.GetSectionCount(); ++i) {
        const CBaseSect* s = unit.GetSectionAt(i);
        rows.push_back({s->GetName(), s->GetLength(), s->GetDimensionByUnitKind(), s->GetProductionOffsetX(),
                        s->GetProductionOffsetY()});
    }
    return rows;
}

bool ProductionLayoutEdit::CheckModuleLengths(const COffer& unit, const std::vector<SectionRow>& rows, QString& message)
{
    const UnitProductionData* data = UnitProductionData::Find(unit);
    if (!data || static_cast<int>(rows.size()) != unit.GetSectionCount())
        return true;
    const double profile = SeriesConstants::PanelProfileWidth(unit.Row().Serie);
    const double limit = unit.GetMaxModuleLength() > 0 ? unit.GetMaxModuleLength() : ProductionLimits::LengthLimit(unit);
    for (size_t m = 0; m < data->modules.size(); ++m) {
        const double length = ModuleLength(unit, data->modules[m], rows, limit, profile) + 2.0 * profile;
        if (length > limit + 2.0 * profile) {
            message = g_Language.GetText(kTextModuleTooLong) + QStringLiteral("\n[Module: %1, Len %2 mm > %3 mm]")
                                                                    .arg(m + 1)
                                                                    .arg(length, 0, 'f', 0)
                                                                    .arg(limit + 2.0 * profile, 0, 'f', 0);
            return false;
        }
    }
    return true;
}

bool ProductionLayoutEdit::RecalcStructure(COffer& unit, const std::vector<SectionRow>& rows, QString& error)
{
    UnitProductionData* data = PanelisedData(unit, error);
    if (!data)
        return false;
    if (static_cast<int>(rows.size()) != unit.GetSectionCount()) {
        error = QStringLiteral("La tabella delle sezioni non corrisponde più alla macchina: nulla è stato ricalcolato.");
        return false;
    }
    if (!CheckModuleLengths(unit, rows, error))
        return false;
    const size_t moduleCount = data->modules.size();
    const std::vector<OmegaRow> editedOmegas = data->omegasEdited ? OmegaRows(*data) : std::vector<OmegaRow>();
    for (int i = 0; i < unit.GetSectionCount(); ++i) {
        const SectionRow& row = rows[static_cast<size_t>(i)];
        unit.GetSectionAt(i)->SetProductionLayout(row.length, row.height, row.offsetX, row.offsetY);
    }
    if (!UnitPanelisation(unit).RecalcStructure(true, error))
        return false;
    UnitProductionData& fresh = UnitProductionData::Of(unit);
    if (!editedOmegas.empty() && fresh.modules.size() == moduleCount)
        return SetOmegaRows(unit, editedOmegas, error);
    fresh.omegasEdited = false;
    fresh.stored.edited = true;
    ProductionSession::KeepLayout(unit);
    return true;
}

int ProductionLayoutEdit::ModuleOfSection(const COffer& unit, int row)
{
    const UnitProductionData* data = UnitProductionData::Find(unit);
    const CBaseSect* section = row >= 0 && row < unit.GetSectionCount() ? unit.GetSectionAt(row) : nullptr;
    if (!data || !section)
        return -1;
    for (size_t m = 0; m < data->modules.size(); ++m) {
        const std::vector<CBaseSect*>& sections = data->modules[m].sections;
        if (std::find(sections.begin(), sections.end(), section) != sections.end())
            return static_cast<int>(m);
    }
    return -1;
}

bool ProductionLayoutEdit::ApplyLengthChanges(COffer& unit, const std::vector<SectionRow>& rows, int module,
                                              QString& error)
{
    UnitProductionData* data = PanelisedData(unit, error);
    if (!data)
        return false;
    if (module < 0 || module >= static_cast<int>(data->modules.size()) ||
        static_cast<int>(rows.size()) != unit.GetSectionCount()) {
        error = QStringLiteral("Nessun modulo scelto o la tabella delle sezioni non corrisponde più alla macchina: "
                               "nulla è stato cambiato.");
        return false;
    }
    const infoPannelliSezione& edited = data->modules[static_cast<size_t>(module)];
    const double profile = SeriesConstants::PanelProfileWidth(unit.Row().Serie);
    const double limit = unit.GetMaxModuleLength() > 0 ? unit.GetMaxModuleLength() : ProductionLimits::LengthLimit(unit);
    const double length = ModuleLength(unit, edited, rows, limit, profile);
    const int count = static_cast<int>(data->modules.size()) - (unit.HasTechnicalCompartment() ? 1 : 0);
    const std::vector<double> moved = ModuleShift::Shifted(ModuleShift::PlacesOf(*data), module,
                                                           ModuleShift::FirstSplit(unit, *data), edited.length - length, count);
    std::vector<OmegaRow> kept;
    if (data->omegasEdited) {
        for (const OmegaRow& row : OmegaRows(*data))
            if (row.module != module)
                kept.push_back(row);
    }
    for (int i = 0; i < unit.GetSectionCount(); ++i) {
        const SectionRow& row = rows[static_cast<size_t>(i)];
        unit.GetSectionAt(i)->SetProductionLayout(row.length, row.height, row.offsetX, row.offsetY);
    }
    const size_t moduleCount = data->modules.size();
    if (data->layoutFixed && static_cast<size_t>(module) < data->fixedModules.size())
        data->fixedModules[static_cast<size_t>(module)].length = length;
    if (!UnitPanelisation(unit).RecalcStructure(true, error))
        return false;
    UnitProductionData& fresh = UnitProductionData::Of(unit);
    if (fresh.modules.size() != moduleCount) {
        // another module division: the modules stand as the sections give them
        fresh.omegasEdited = false;
        ProductionSession::KeepLayout(unit);
        return true;
    }
    for (size_t m = 0; m < moduleCount; ++m)
        fresh.modules[m].startX = moved[m];
    if (!kept.empty()) {
        // the edited module's profiles are computed from its sections again
        for (size_t m = 0; m < moduleCount; ++m)
            if (static_cast<int>(m) != module)
                for (infoPareteSezione& wall : fresh.modules[m].walls)
                    wall.Omega.clear();
        for (const OmegaRow& row : kept)
            AddOmegaProfile(fresh.modules[static_cast<size_t>(row.module)].Wall(row.wall), row.omega);
    }
    return Rebuild(unit, error);
}

std::vector<ProductionLayoutEdit::OmegaRow> ProductionLayoutEdit::OmegaRows(const UnitProductionData& data)
{
    std::vector<OmegaRow> rows;
    for (size_t m = 0; m < data.modules.size(); ++m) {
        for (const infoPareteSezione& wall : data.modules[m].walls) {
            for (size_t o = 0; o < wall.Omega.size(); ++o)
                rows.push_back({static_cast<int>(m), wall.NumParete, static_cast<int>(o), wall.Omega[o]});
        }
    }
    return rows;
}

bool ProductionLayoutEdit::SetOmegaRows(COffer& unit, const std::vector<OmegaRow>& rows, QString& error)
{
    UnitProductionData* data = PanelisedData(unit, error);
    if (!data)
        return false;
    for (const OmegaRow& row : rows) {
        if (!ValidOmegaPlace(*data, row.module, row.wall)) {
            error = NoSuchWall(row.module, row.wall);
            return false;
        }
    }
    for (infoPannelliSezione& module : data->modules)
        for (infoPareteSezione& wall : module.walls)
            wall.Omega.clear();
    for (const OmegaRow& row : rows)
        AddOmegaProfile(data->modules[static_cast<size_t>(row.module)].Wall(row.wall), row.omega);
    data->omegasEdited = true;
    return Rebuild(unit, error);
}

bool ProductionLayoutEdit::DeleteOmega(COffer& unit, int module, int wall, int index, QString& error)
{
    UnitProductionData* data = PanelisedData(unit, error);
    if (!data)
        return false;
    std::vector<OmegaRow> rows = OmegaRows(*data);
    const auto it = std::find_if(rows.begin(), rows.end(), [&](const OmegaRow& row) {
        return row.module == module && row.wall == wall && row.index == index;
    });
    if (it == rows.end()) {
        error = QStringLiteral("L'omega %1 della parete %2 del modulo %3 non esiste: nulla è stato cambiato.")
                    .arg(index + 1)
                    .arg(wall)
                    .arg(module + 1);
        return false;
    }
    rows.erase(it);
    return SetOmegaRows(unit, rows, error);
}

bool ProductionLayoutEdit::EditOmega(COffer& unit, const OmegaRow& row, bool moveAdjacent, QString& error)
{
    UnitProductionData* data = PanelisedData(unit, error);
    if (!data)
        return false;
    if (!ValidOmegaPlace(*data, row.module, row.wall)) {
        error = NoSuchWall(row.module, row.wall);
        return false;
    }
    infoPannelliSezione& module = data->modules[static_cast<size_t>(row.module)];
    CSortingArray& omegas = module.Wall(row.wall).Omega;
    if (row.index < 0 || row.index >= static_cast<int>(omegas.size())) {
        error = QStringLiteral("L'omega %1 della parete %2 del modulo %3 non esiste: nulla è stato cambiato.")
                    .arg(row.index + 1)
                    .arg(row.wall)
                    .arg(row.module + 1);
        return false;
    }
    // the machined panels beside every omega moved along its wall keep their sections'
    // offsets against it
    infoOmega& edited = omegas[static_cast<size_t>(row.index)];
    PanelsBesideOmega::Shift(module, module.Wall(row.wall), edited, row.omega.POSXOMEGA - edited.POSXOMEGA);
    if (moveAdjacent) {
        OmegaMoves moves(unit, *data, row.module);
        moves.Apply(row.wall, row.index, row.omega);
        for (const OmegaMoves::Carried& carried : moves.CarriedAlong()) {
            const infoPareteSezione& wall = module.Wall(carried.wall);
            PanelsBesideOmega::Shift(module, wall, wall.Omega[carried.index], carried.dx);
        }
    }
    CarryFloorReinforcement(unit, *data, row);
    edited.POSXOMEGA = row.omega.POSXOMEGA;
    edited.POSYOMEGA = row.omega.POSYOMEGA;
    edited.LUNGHEZZA = row.omega.LUNGHEZZA;
    edited.SOLODIVISIONE = row.omega.SOLODIVISIONE;
    data->omegasEdited = true;
    return Rebuild(unit, error);
}

bool ProductionLayoutEdit::AddOmegaAtPanel(COffer& unit, int module, int wall, int panel, bool horizontal,
                                           bool cutOnly, QString& error)
{
    UnitProductionData* data = PanelisedData(unit, error);
    if (!data)
        return false;
    if (!ValidOmegaPlace(*data, module, wall)) {
        error = NoSuchWall(module, wall);
        return false;
    }
    infoPareteSezione& target = data->modules[static_cast<size_t>(module)].Wall(wall);
    if (panel < 0 || panel >= static_cast<int>(target.Sviluppi.size())) {
        error = QStringLiteral("Il pannello %1 della parete %2 del modulo %3 non esiste: nulla è stato cambiato.")
                    .arg(panel + 1)
                    .arg(wall)
                    .arg(module + 1);
        return false;
    }
    const svilPann& p = target.Sviluppi[static_cast<size_t>(panel)];
    const std::optional<ProductionCasing> casing = ProductionCasing::Of(unit);
    const double width = casing ? casing->corner : 0.0;
    infoOmega omega;
    omega.ORIZZONTALE = horizontal;
    omega.SOLODIVISIONE = cutOnly;
    omega.POSXOMEGA = horizontal ? p.posx : p.posx + p.x / 2.0 - width / 2.0;
    omega.POSYOMEGA = horizontal ? p.posy + p.y / 2.0 - width / 2.0 : p.posy;
    omega.LUNGHEZZA = horizontal ? p.x : p.y;
    AddOmegaProfile(target, omega);
    data->omegasEdited = true;
    return Rebuild(unit, error);
}

bool ProductionLayoutEdit::StandardOmegas(COffer& unit, QString& error)
{
    UnitProductionData* data = PanelisedData(unit, error);
    if (!data)
        return false;
    data->omegasEdited = false;
    if (!UnitPanelisation(unit).RecalcStructure(true, error))
        return false;
    UnitProductionData::Of(unit).stored.edited = true;
    ProductionSession::KeepLayout(unit);
    return true;
}

bool ProductionLayoutEdit::StandardLengths(COffer& unit, QString& error)
{
    UnitProductionData* data = PanelisedData(unit, error);
    if (!data)
        return false;
    unit.SetProductionMode(false);   // the sections start again from their design lengths
    unit.SetProductionMode(true);
    data->omegasEdited = false;
    data->modulesEdited = false;
    data->ReleaseModuleLayout();
    if (!UnitPanelisation(unit).RecalcStructure(true, error))
        return false;
    UnitProductionData::Of(unit).stored.edited = true;
    ProductionSession::KeepLayout(unit);
    return true;
}

bool ProductionLayoutEdit::Save(CDBCmdBase& db, COffer& unit, QString& error)
{
    const int id = unit.Row().IDOfferRighe;
    if (id < 0) {
        error = TextOr(g_PrintLanguage, kTextSaveOfferFirst, "Salvare l'offerta prima di salvare l'esecutivo.") +
                QLatin1Char('\n') +
                TextOr(g_PrintLanguage, kTextNothingSaved, "Nessuna informazione salvata.\nOperazione annullata");
        return false;
    }
    UnitProductionData* data = PanelisedData(unit, error);
    if (!data)
        return false;
    if (unit.IsProductionMode())
        ProductionSession::TakeLayout(unit);   // as it stands, edited or not
    if (!db.BeginTransaction()) {
        error = QStringLiteral("The offers database could not start a transaction.");
        return false;
    }
    QString detail;
    if (!data->Save(db, id, detail) || !db.CommitTransaction()) {
        if (db.InTransaction())
            db.AbortTransaction();
        error = TextOr(g_PrintLanguage, kTextPanelsNotSaved, "Impossibile salvare le modifiche apportate ai pannelli!") +
                (detail.isEmpty() ? QString() : QLatin1Char('\n') + detail);
        return false;
    }
    data->layoutSaved = true;
    return true;
}

bool ProductionLayoutEdit::Load(CDBCmdBase& db, COffer& unit, QString& error, QString& warning)
{
    const int id = unit.Row().IDOfferRighe;
    if (id < 0) {
        error = TextOr(g_PrintLanguage, kTextLoadOfferFirst,
                       "Salvare l'offerta prima di caricare l'esecutivo.\n\nNessuna informazione caricata.\nOperazione annullata");
        return false;
    }
    UnitProductionData* data = PanelisedData(unit, error);
    if (!data)
        return false;
    UnitProductionData read;
    QString detail;
    if (!read.Load(db, id, detail)) {
        error = TextOr(g_PrintLanguage, kTextPanelsNotLoaded, "Impossibile caricare i pannelli salvati!") +
                QLatin1Char('\n') + detail;
        return false;
    }
    if (read.layout.sections.empty()) {
        error = TextOr(g_PrintLanguage, kTextNothingSaved, "Nessuna informazione salvata.\nOperazione annullata");
        return false;
    }
    data->stored = std::move(read.stored);
    data->layout = std::move(read.layout);
    data->modulesEdited = read.modulesEdited;
    data->layoutAsked = true;   // the engineer asked for it: no question
    data->omegasEdited = !data->layout.omegas.empty();
    if (!ProductionSession::Open(unit, error, warning))
        return false;
    unit.NoteProductionLayoutChange();   // the stored layout replaces the one being edited
    return true;
}
