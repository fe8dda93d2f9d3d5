#include "production/export3d/C3DIntegrator.h"

#include "offer/COffer.h"
#include "platform/CDBCmdBase.h"
#include "platform/DbQuery.h"
#include "platform/WorkFeedback.h"
#include "production/ModulePlacement.h"
#include "production/ProductionCasing.h"
#include "production/StandardPanelCodes.h"
#include "production/UnitPanelisation.h"
#include "production/UnitProductionData.h"
#include "sections/core/CBaseSect.h"
#include "sections/core/CQuotaLamiera.h"
#include "sections/core/PartValueCodes.h"
#include "sections/core/SectionKind.h"

#include <algorithm>
#include <functional>
#include <set>

namespace {

// Omega profiles of these kinds are built even where they only divide panels.
constexpr int kDividerKindsBuilt[] = {12, 15, 16, 17, 18, 19};
const QString kUnitAssembly = QStringLiteral("centrale1");
// Sheet-metal parts: kinds left out of the model, the value holding the number of pieces and
// the [assembly info] rows that place a sheet-metal part.
constexpr int kPartNotAssembled = 6;
constexpr size_t kPieceCountValue = 14;
constexpr int kPlacedSheetPart = 2;

bool SheetPartPlaced(const CQuotaLamiera& part)
{
    if (!part.Testo2.isEmpty() || part.TipoParte == kPartNotAssembled || part.Valori4.size() <= kPieceCountValue)
        return false;
    // A part of no flat size (its formulas give nothing for this section) has nothing to show.
    return part.Valori4[0] > 0.0 && part.Valori4[1] > 0.0 && (part.Spessore > 0.0 || part.Spessore == -1.0);
}

bool OmegaBuilt(const infoOmega& omega)
{
    if (omega.ESCLUDI)
        return false;
    return !omega.SOLODIVISIONE ||
           std::find(std::begin(kDividerKindsBuilt), std::end(kDividerKindsBuilt), omega.TIPOPROFILO) !=
               std::end(kDividerKindsBuilt);
}

} // namespace

QString C3DIntegrator::ErrorText(int code) const
{
    return QStringLiteral("The 3D engine failed with error %1.").arg(code);
}

double C3DIntegrator::PanelThickness(int code)
{
    switch (code) {
    case 1: return 35.0;
    case 2: return 50.0;
    case 3: return 25.0;
    case 4: return 60.0;
    default: return 30.0;
    }
}

std::vector<MyModule> C3DIntegrator::ModuleTable(const COffer& unit)
{
    std::vector<MyModule> table;
    const UnitProductionData* data = UnitProductionData::Find(unit);
    const std::optional<ProductionCasing> casing = ProductionCasing::Of(unit);
    if (!data || !casing)
        return table;
    const std::pair<double, double> origins = ModulePlacement::LineOrigins(data->modules, ModulePlacement::SharesOrigin(unit));
    CModuleInfo working;
    std::set<const CBaseSect*> placed;
    for (size_t i = 0; i < data->modules.size(); ++i) {
        const infoPannelliSezione& module = data->modules[i];
        MyModule m;
        m.number = static_cast<int>(i) + 1;
        const double start = module.startProfile > 0.0 ? module.startProfile : casing->profileWidth;
        const double end = module.endProfile > 0.0 ? module.endProfile : casing->profileWidth;
        m.profileWidth = casing->profileWidth;
        m.startProfile = start;
        m.endProfile = end;
        // A further casing piece of a stacked unit without a length of its own runs as its base.
        m.L = UnitPanelisation::WallSize(unit, *data, static_cast<int>(i), 2).first + start + end;
        m.H = module.height;
        m.P = module.width + 2.0 * casing->profileWidth;
        m.x = module.startX - (module.upperLine ? origins.second : origins.first);
        m.y = module.startY;
        // a module wider than the unit stands centred across it, as the drawing places it
        m.z = -ModulePlacement::CrossOffset(module, unit.GetGeometry().GetInnerWidth(PartValue::kSupplyPart));
        m.panelOffset = casing->FrameOffset();   // where the upright walls' panels start above the floor
        m.omegaWidth = casing->corner;
        m.technicalCompartment = module.name == infoPannelliSezione::kTechCompartmentName;
        StandardPartRecord record = working.Record();
        StandardPanelCodes::Fill(record, static_cast<int>(casing->profileWidth), unit.GetGeometry().GetSerie());
        working.Take(record);
        m.info = working;
        for (int w = 1; w <= infoPannelliSezione::kWallCount; ++w) {
            const infoPareteSezione& wall = module.Wall(w);
            for (const infoOmega& omega : wall.Omega) {
                if (OmegaBuilt(omega))
                    m.omegas.push_back({omega, w});
            }
            if (!module.IsWallShown(w))
                continue;
            for (const svilPann& panel : wall.Sviluppi) {
                if (panel.bEmpty || panel.x <= 0.0 || panel.y <= 0.0)
                    continue;
                const int code = panel.spessore < 0.0 ? unit.GetGeometry().GetPanelThicknessCode()
                                                      : static_cast<int>(panel.spessore);
                m.panels.push_back({panel, w, PanelThickness(code)});
            }
        }
        // A section stands in its own module; a second casing piece over it (a recovery's upper
        // half) holds its walls, not a second set of its parts.
        for (CBaseSect* section : module.sections) {
            if (placed.insert(section).second)
                m.sections.push_back(section);
        }
        table.push_back(std::move(m));
    }
    return table;
}

Export3DResult C3DIntegrator::ExportUnit(COffer& unit, WorkFeedback* feedback)
{
    Export3DResult result;
    modules = ModuleTable(unit);
    const std::optional<ProductionCasing> casing = ProductionCasing::Of(unit);
    m_halfDoublePanel = casing ? casing->doublePanel / 2.0 : 0.0;
    m_componentsBuilt.clear();
    const int count = static_cast<int>(modules.size());
    const int first = chosenModule < 0 ? 0 : chosenModule;
    const int last = chosenModule < 0 ? count : std::min(chosenModule + 1, count);
    // Begin, open, then per module: frame, base, omegas, panels, sections; end.
    if (feedback)
        feedback->SetStepCount(2 + 5 * std::max(0, last - first));
    auto step = [&](const QString& what) {
        if (!feedback)
            return true;
        feedback->StepIt(what);
        return feedback->KeepGoing();
    };
    auto fail = [&](const QString& message) {
        QString ignored;
        EndUnit(false, ignored);
        result.message = message;
        return result;
    };
    auto cancel = [&] {
        QString ignored;
        EndUnit(false, ignored);
        result.cancelled = true;
        return result;
    };
    BeginUnit();
    if (int code = OpenUnitAssembly(kUnitAssembly); code != kOk)
        return fail(ErrorText(code));
    if (!step(kUnitAssembly))
        return cancel();
    const auto moduleName = [](int i) { return QStringLiteral("modulo_%1").arg(i + 1, 2, 10, QLatin1Char('0')); };
    // The stages in their order, each over every module of the range; a stage answers what went
    // wrong, empty when nothing did.
    using Stage = std::function<QString(int)>;
    const auto coded = [this](int code) { return code == kOk ? QString() : ErrorText(code); };
    const Stage stages[] = {
        [&](int i) { return coded(BuildModuleAssembly(i)); },
        [&](int i) {
            return modules[static_cast<size_t>(i)].y <= 0.0 ? coded(BuildUnitBase(i)) : QString();
        },
        [&](int i) { return options.omegas ? coded(AddOmegaProfiles(i)) : QString(); },
        [&](int i) { return options.panels ? coded(AddPanels(i)) : QString(); },
        [&](int i) { return AddSections(i); },
    };
    for (const Stage& stage : stages) {
        for (int i = first; i < last; ++i) {
            if (const QString problem = stage(i); !problem.isEmpty())
                return fail(moduleName(i) + QStringLiteral(": ") + problem);
            if (!step(moduleName(i)))
                return cancel();
        }
    }
    QString error;
    if (EndUnit(true, error) != kOk) {
        result.message = error;
        return result;
    }
    step(QString());
    result.written = true;
    return result;
}

QString C3DIntegrator::AddSections(int moduleIndex)
{
    if (!options.components && !options.sheetMetal)
        return QString();
    double offset = 0.0;
    for (CBaseSect* section : modules[static_cast<size_t>(moduleIndex)].sections) {
        QString error;
        if (options.sheetMetal && catalogue && !PlaceSectionParts(moduleIndex, *section, offset, error))
            return error;
        // a section that runs over several casing pieces has its components once, in the first
        if (options.components && m_componentsBuilt.insert(section).second) {
            if (int code = AddSectionComponents(moduleIndex, *section, offset); code != kOk)
                return ErrorText(code);
        }
        offset = section->GetKind() == kJunction ? 0.0 : offset + section->GetLength();
    }
    return QString();
}

bool C3DIntegrator::PlaceSectionParts(int moduleIndex, CBaseSect& section, double offset, QString& error)
{
    const MyModule& m = modules[static_cast<size_t>(moduleIndex)];
    int number = 0;
    for (const CQuotaLamiera& part : section.SheetMetalParts()) {
        if (!SheetPartPlaced(part))
            continue;
        const int pieces = static_cast<int>(part.Valori4[kPieceCountValue]);
        for (int reference = 1; reference <= pieces; ++reference) {
            // a piece whose placement cannot be read, or that has none, is left out of the model
            DbQuery q;
            if (!catalogue->OpenQuery(q, QStringLiteral("SELECT POSX, POSY, POSZ, ORIZ, ROTX, ROTY, ROTZ, TIPO FROM [assembly info] "
                                                        "WHERE idsezione = ? AND partname = ? AND reference = ?"),
                                      {section.GetKind(), part.Nome.trimmed(), QString::number(reference)}))
                continue;
            for (; !q.IsEOF(); q.MoveNext()) {
                if (q.GetInt(8) != kPlacedSheetPart)
                    continue;
                // Positions are formulas of the section, from the lowest corner of its slot; along
                // the unit they start half the double panel further in.
                PlacedSheetPart placed;
                placed.part = &part;
                placed.x = m.startProfile + offset + section.EvaluateFormula(q.GetString(1)).value_or(0.0) + m_halfDoublePanel;
                placed.y = m.panelOffset + section.EvaluateFormula(q.GetString(2)).value_or(0.0);
                placed.z = m.profileWidth + section.EvaluateFormula(q.GetString(3)).value_or(0.0);
                placed.family = q.GetInt(4);
                placed.code = q.GetInt(5);
                placed.rotX = q.GetDouble(5);
                placed.rotY = q.GetDouble(6);
                placed.rotZ = q.GetDouble(7);
                placed.number = number++;
                if (int code = AddPlacedPart(moduleIndex, placed); code != kOk) {
                    error = ErrorText(code);
                    return false;
                }
            }
        }
    }
    return true;
}
