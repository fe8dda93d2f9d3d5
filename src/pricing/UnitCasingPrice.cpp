/*
 * Prices a unit's casing from the records its panelisation left: frame, panels, base frame and the
 * sheet of the technical compartment, in that order. Calc empties the casing rows first; then each
 * pass turns its records into quantities, writes what belongs to a structure row back into the
 * unit, and adds lines, materials and minutes to one shared Result. A missing price does not stop
 * the run: the first reason stays in Result::error and the later passes still add their lines.
 * Every pass but the frame's looks up article rows by code through ComponentRow, which answers a
 * repeated code from a cache.
 */
#include "pricing/UnitCasingPrice.h"

#include "data/CCatalogue.h"
#include "data/CDatabases.h"
#include "data/CLanguage.h"
#include "data/CPrezzi.h"
#include "offer/COffer.h"
#include "data/SheetPrices.h"
#include "platform/NumberUtil.h"
#include "pricing/BaseFrameCost.h"
#include "pricing/CasingRows.h"
#include "pricing/KeptPriceRows.h"
#include "pricing/SectionAssemblyTime.h"
#include "pricing/TechCompartmentCost.h"
#include "production/ProductionCasing.h"
#include "production/UnitProductionData.h"
#include "sections/core/PartValueCodes.h"

#include <algorithm>

namespace {
constexpr int kCasingKind = 100;             // [DATISEZIONI] row of the unit as a whole
// These columns count from 1, the way CasingTime takes them.
constexpr int kColumnPerFrameProfile = 1;    // TEMPOMONTAGGIO
constexpr int kColumnPerShortProfile = 3;    // TEMPO1
constexpr int kColumnPerModuleMetre = 4;     // TEMPO2
constexpr int kColumnPerReinforcement = 5;   // TEMPO3
constexpr int kAluminiumBaseFrame = 2;       // matbasamento: extruded profile, priced by the metre
constexpr int kTextTechCompartment = 155335;
constexpr int kTextTechHoursUnread = 155341; // "the assembly hours of the technical compartment cannot be read"
constexpr int kTextPanels = 155316;
constexpr int kTextPanelCode = 201000;       // "Pannelli codice"
constexpr int kTextPanelDrains = 201001;     // "Pilette dei fondi drenanti"
constexpr int kTextPanelHandling = 201002;   // "Extra costo movimentazione pannelli"
constexpr int kTextStructureNotPriced = 168012;
constexpr int kPanelWeightColumn = 7;
constexpr int kPanelPriceColumn = 15;
constexpr int kDrainedLetter = 1;            // construction letter "B"
constexpr int kDrainedInnerMaterial = 3;
constexpr double kSquareMmPerSquareMetre = 1.0e6;
constexpr double kCompartmentFrameWidth = 80.0;   // mm the technical compartment's frame adds to its module
const QString kFloorWall = QStringLiteral("F");
const QString kDrainCode = QStringLiteral("PILETTA");
const QString kComponentRowQuery = QStringLiteral("SELECT * FROM [COMPONENTI STRUTTURA] WHERE CODICE = ?");
const QString kTechHoursQuery = QStringLiteral("SELECT TMONTAGGIOVT FROM [PLENUM] WHERE IDMacchina = ?");

// The text of the casing row; the article code stands in when `index` is no casing row or the
// language gives no text for it.
QString RowLabel(int index, const infoCompStrut& component)
{
    const CasingRows::Row* row = CasingRows::Find(index);
    const QString text = row ? g_Language.GetText(row->textId) : QString();
    return text.isEmpty() ? component.Codice : text;
}

// The cost line of casing row `index` at `cost`: its quantity in the row's unit of measure, the
// price of one unit and the article code, as the row holds them.
UnitPrice::Line CostLine(int index, const infoCompStrut& component, const Currency& cost)
{
    UnitPrice::Line line{RowLabel(index, component), cost};
    const CasingRows::Row* row = CasingRows::Find(index);
    line.quantity = component.Qta;
    // A row outside CasingRows still gets a line, with an empty unit of measure.
    line.unit = row ? QString::fromLatin1(row->unit) : QString();
    line.unitPrice = component.Prezzo;
    line.code = component.Codice;
    return line;
}

// Keeps the earliest reason in the order Calc prices. It does not stop the caller, which has to
// mark its own line invalid and keep its amount out of the sums.
void FailOnce(UnitCasingPrice::Result& result, const QString& reason)
{
    if (result.error.isEmpty())
        result.error = reason;
}

} // namespace

// Clears the rows before it looks for the records, so a unit that is not panelised comes back with
// empty casing rows, an empty result and no error.
UnitCasingPrice::Result UnitCasingPrice::Calc()
{
    Result result;
    ClearCasingRows();
    const UnitProductionData* data = UnitProductionData::Find(m_unit);
    if (!data || !data->IsPanelised())
        return result;
    // Has to come before the passes: CasingTime only indexes this array and reads nothing itself.
    m_casingTimes = CasingTimes();
    PriceFrame(*data, result);
    PricePanels(*data, result);
    PriceBaseFrame(*data, result);
    // Takes the records for writing, because this pass stores the sheet's weight in the
    // compartment's module.
    PriceTechCompartment(UnitProductionData::Of(m_unit), result);
    return result;
}

SectionAssemblyTime::Values UnitCasingPrice::CasingTimes() const
{
    const double base = m_unit.Row().BASE;
    const double height = m_unit.Row().ALTEZZA;
    // Without a database state nothing would tell when a kept row is out of date, so the times are
    // read directly.
    if (!m_databases)
        return SectionAssemblyTime::GetAll(CDatabases::App(), kCasingKind, base, height);
    auto& kept = KeptPriceRows::For(*m_databases).casingTimes;
    const auto found = kept.find({base, height});
    if (found != kept.end())
        return found->second;
    // The right side of an assignment is evaluated first since C++17, so the entry for this size
    // is created only after the read has returned.
    return kept[{base, height}] = SectionAssemblyTime::GetAll(CDatabases::App(), kCasingKind, base, height);
}

// Column 1 is element 0, so `column` must be at least 1. Before Calc has loaded the array the
// answer is 0.
double UnitCasingPrice::CasingTime(int column) const { return m_casingTimes[static_cast<size_t>(column - 1)]; }

// Only quantity and weight are emptied. Price, code and times stay in the rows, since the next
// pricing reads them from there.
void UnitCasingPrice::ClearCasingRows()
{
    StructurePrices& structure = m_unit.GetStructurePrices();
    for (const CasingRows::Row& row : CasingRows::kRows) {
        if (row.index == StructurePrices::kCarpentryEntry)
            continue;   // the roof block keeps its own row
        structure.StructureComponents[static_cast<size_t>(row.index)].Qta = 0.0;
        structure.StructureWeights[static_cast<size_t>(row.index)] = 0.0;
    }
}

// Hands the cut list and the modules to CasingCost::CalcFrame as plain structs and books what
// comes back. One row index serves frame.quantity, frame.weight, frame.cost and the unit's own
// structure arrays alike.
void UnitCasingPrice::PriceFrame(const UnitProductionData& data, Result& result)
{
    std::vector<CasingCost::ProfileLine> profiles;
    for (const ProfiliDim& line : data.cutList)
        profiles.push_back({line.total, line.count, line.kind});
    std::vector<CasingCost::Module> modules;
    for (const infoPannelliSezione& module : data.modules)
        modules.push_back({module.length, module.jointType, module.active});
    const COfferteRigheRowAccessor& row = m_unit.Row();
    const CasingCost::Times times{CasingTime(kColumnPerFrameProfile), CasingTime(kColumnPerShortProfile),
                                  CasingTime(kColumnPerModuleMetre)};
    StructurePrices& structure = m_unit.GetStructurePrices();
    const CasingCost::Frame frame =
        CasingCost::CalcFrame(row.Serie, row.vanotecnico != 0, profiles, modules, times, structure.StructureComponents);
    result.minutes += frame.minutes;
    for (int index : {CasingCost::kFrameRow, CasingCost::kFrame65Row, CasingCost::kShortProfileRow, CasingCost::kEndPieceRow,
                      CasingCost::kCornerRow, CasingCost::kJointRow, CasingCost::kGasketRow}) {
        const auto i = static_cast<size_t>(index);
        infoCompStrut& component = structure.StructureComponents[i];
        // Quantity and weight are written before the price is looked at, so a row without a price
        // still counts in the weight, and a row with no quantity is set to what this costing
        // found.
        component.Qta = frame.quantity[i];
        structure.StructureWeights[i] = frame.weight[i];
        // An unused row gives no line, so a missing price on it fails nothing.
        if (frame.quantity[i] <= 0.0)
            continue;
        const QString label = RowLabel(index, component);
        if (component.Prezzo.IsInvalidPrice()) {
            FailOnce(result, label + QStringLiteral(": ") + g_Language.GetText(kTextStructureNotPriced));
            // The row is still listed, as invalid, while materials remains the sum of the priced
            // rows alone.
            result.lines.push_back({label, Currency::Invalid()});
            continue;
        }
        result.lines.push_back(CostLine(index, component, frame.cost[i]));
        result.materials += frame.cost[i];
    }
}

// Sets `price` and `weight` in either case; for an unknown code they are just the defaults of an
// empty row, so callers must go by the return value. A code that was not found is kept as well,
// and asking for it again costs no second query.
bool UnitCasingPrice::ComponentRow(const QString& code, Currency& price, double& weight)
{
    // Refers to the store itself, not a copy, so that the insert below lasts beyond this call.
    QHash<QString, KeptPriceRows::ComponentRow>& rows = m_databases ? KeptPriceRows::For(*m_databases).componentRows : m_panelRows;
    auto it = rows.find(code);
    if (it == rows.end()) {
        KeptPriceRows::ComponentRow row;
        CPrezzi prezzi(CDatabases::App());
        row.found = prezzi.Open(kComponentRowQuery, CPrezzi::Prices, {code});
        if (row.found) {
            row.price = prezzi.GetCurrency(kPanelPriceColumn);
            row.weight = prezzi.GetDouble(kPanelWeightColumn);
        }
        it = rows.insert(code, row);
    }
    price = it->price;
    weight = it->weight;
    return it->found;
}

// Builds one `lines` entry for each entry of the panel list, in the same order. The prices written
// back to the list and PanelCodeLines both pair the two by index, so a panel without a price row
// must still get its entry.
void UnitCasingPrice::PricePanels(const UnitProductionData& data, Result& result)
{
    if (data.panelList.empty())
        return;
    const COfferteRigheRowAccessor& row = m_unit.Row();
    const bool drained = row.FONDIDRENANTI.value_or(0) != 0;
    std::vector<CasingCost::PanelLine> lines;
    bool needsDrains = false;
    for (const PannelliDim& panel : data.panelList) {
        CasingCost::PanelLine line{panel.x, panel.y, panel.count, 0, false, Currency(), 0.0};
        // Fills the price and weight per square metre straight into `line`. A missing code is
        // reported, and the loop goes on.
        if (!ComponentRow(panel.code, line.pricePerSquareMetre, line.kgPerSquareMetre))
            FailOnce(result, g_Language.GetText(kTextPanels) + QStringLiteral(" ") + panel.code + QStringLiteral(": ") +
                                 g_Language.GetText(kTextStructureNotPriced));
        // A negative letter means the panel has none of its own and the unit row's SPESPANEST
        // applies: -1 on the panel and 1 in the row give 1, which matches kDrainedLetter.
        const int letter = panel.letter < 0.0 ? row.SPESPANEST.value_or(0) : static_cast<int>(panel.letter);
        line.drainable = letter == kDrainedLetter && panel.matInterno == kDrainedInnerMaterial;
        // Adds up the counts of the faces whose label contains "F" anywhere: two such faces with
        // counts 2 and 1 give 3 floor faces.
        for (const panelFace& face : panel.faces)
            if (face.label.contains(kFloorWall))
                line.floorFaces += face.count;
        // A drain price is needed only if the unit has drained floors and at least one drainable
        // panel lies in a floor. Otherwise a missing drain row is no error.
        needsDrains = needsDrains || (drained && line.drainable && line.floorFaces > 0);
        lines.push_back(line);
    }
    const PriceRow* drain = CCatalogue::Instance().Prezzi().Seek(kDrainCode);
    const CasingCost::Panels panels = CasingCost::CalcPanels(lines, drained, drain ? drain->PREZZO : Currency());
    if (needsDrains && !drain)
        FailOnce(result, kDrainCode + QStringLiteral(": ") + g_Language.GetText(kTextStructureNotPriced));
    // Each line shows what one of its panels costs (area and handling; the drains come apart).
    std::vector<PannelliDim>& list = UnitProductionData::Of(m_unit).panelList;
    // The count is left out on purpose of the figure: a panel of 1000 × 500 mm is 0.5 m², so at 40
    // per m² its line shows 20 plus the handling extra of one panel, however many there are.
    for (size_t i = 0; i < list.size() && i < lines.size(); ++i)
        list[i].price = MultiplyCurrency(lines[i].pricePerSquareMetre, lines[i].x * lines[i].y / kSquareMmPerSquareMetre) +
                        CasingCost::HandlingExtra(lines[i].x, lines[i].y, 1);
    StructurePrices& structure = m_unit.GetStructurePrices();
    // Counts the lines of the panel list, not the panels: three lines of four panels each give 3.
    structure.StructureComponents[StructurePrices::kPanelEntry].Qta = static_cast<double>(data.panelList.size());
    structure.StructureWeights[StructurePrices::kPanelEntry] = panels.weight;
    result.minutes += panels.minutes;
    result.panelMinutes = panels.minutes;
    result.panels = panels.cost;
    // The panels enter the materials once, here. The parts attached to the line below only break
    // the same amount down and must not be added again.
    result.materials += panels.cost;
    UnitPrice::Line line{g_Language.GetText(kTextPanels), panels.cost};
    line.parts = PanelCodeLines(data, lines, panels);
    result.lines.push_back(line);
}

// The panels by panel code (area in m², price per m², their cost), then the drains and the
// handling extra that make up the rest of the panels' cost.
std::vector<UnitPrice::Line> UnitCasingPrice::PanelCodeLines(const UnitProductionData& data,
                                                            const std::vector<CasingCost::PanelLine>& lines,
                                                            const CasingCost::Panels& panels)
{
    std::vector<UnitPrice::Line> parts;
    Currency byArea;
    for (size_t i = 0; i < data.panelList.size() && i < lines.size(); ++i) {
        const QString& code = data.panelList[i].code;
        // Searching from the front keeps the codes in the order they first appear. The unit price
        // comes from the first panel of a code, which suffices because ComponentRow gives equal
        // codes the same price.
        auto part = std::find_if(parts.begin(), parts.end(), [&code](const UnitPrice::Line& l) { return l.code == code; });
        if (part == parts.end()) {
            UnitPrice::Line byCode{g_Language.GetText(kTextPanelCode) + QLatin1Char(' ') + code, Currency()};
            byCode.unit = QStringLiteral("mq");
            byCode.unitPrice = lines[i].pricePerSquareMetre;
            byCode.code = code;
            part = parts.insert(parts.end(), byCode);
        }
        // Two panels of 1000 × 500 mm add 1.0 m² to their code.
        part->quantity += lines[i].x * lines[i].y * lines[i].count / kSquareMmPerSquareMetre;
    }
    for (UnitPrice::Line& part : parts) {
        // Priced once on the summed area of the code, not panel by panel.
        part.price = MultiplyCurrency(part.unitPrice, part.quantity);
        byArea += part.price;
    }
    if (panels.drains > Currency())
        parts.push_back({g_Language.GetText(kTextPanelDrains), panels.drains});
    // The handling is what remains, so that the parts add up to the panels' cost: of 1000 in all,
    // with 100 for drains and 850 by area, 50 is left. A rounding difference between the two ways
    // of summing lands here too.
    const Currency handling = panels.cost - panels.drains - byArea;
    if (handling != Currency())
        parts.push_back({g_Language.GetText(kTextPanelHandling), handling});
    return parts;
}

// The caller must have written the row's quantity and price first, because CostLine copies them
// from the row into the line.
void UnitCasingPrice::AddRowLine(int index, const Currency& cost, bool priced, Result& result) const
{
    const infoCompStrut& component = m_unit.GetStructurePrices().StructureComponents[static_cast<size_t>(index)];
    const QString label = RowLabel(index, component);
    if (!priced) {
        FailOnce(result, label + QStringLiteral(": ") + g_Language.GetText(kTextStructureNotPriced));
        result.lines.push_back({label, Currency::Invalid()});
        return;
    }
    result.lines.push_back(CostLine(index, component, cost));
    result.materials += cost;
}

// Gathers the inputs from the unit row, the modules and the structure rows, lets
// BaseFrameCost::Calc do the arithmetic and writes quantities, weights and the profile price back.
// Without a base frame it returns before touching anything, so the rows stay as ClearCasingRows
// left them.
void UnitCasingPrice::PriceBaseFrame(const UnitProductionData& data, Result& result)
{
    const COfferteRigheRowAccessor& row = m_unit.Row();
    BaseFrameCost::Inputs in;
    in.basamento = row.Basamento.value_or(BaseFrameCost::kNoBaseFrame);
    if (in.basamento == BaseFrameCost::kNoBaseFrame)
        return;
    in.machineId = row.IDMacchina;
    in.byMetre = row.matbasamento.value_or(0) == kAluminiumBaseFrame;
    in.supplyBase = m_unit.GetGeometry().GetPartValue(PartValue::kBase, PartValue::kSupplyPart);
    in.innerMaterial = row.MatInterno;
    // The technical compartment, the last module, stands on no base frame of its own.
    const size_t counted = data.modules.size() - (m_unit.HasTechnicalCompartment() && !data.modules.empty() ? 1 : 0);
    // With four modules, the last a technical compartment, three are counted. A module without
    // pieces still gets an empty entry.
    for (size_t m = 0; m < counted; ++m) {
        std::vector<BaseFrameCost::Piece>& pieces = in.modules.emplace_back();
        for (const infoBasamento& piece : data.modules[m].baseFrame)
            pieces.push_back({piece.Misura, piece.Materiale, piece.Traverso});
    }
    StructurePrices& structure = m_unit.GetStructurePrices();
    // Copies a row's price and times as they stand at the call, so it has to run before the
    // results are written back further down.
    const auto rowOf = [&structure](int index) {
        const infoCompStrut& c = structure.StructureComponents[static_cast<size_t>(index)];
        const TempiStrut& t = structure.StructureTimes[static_cast<size_t>(index)];
        return BaseFrameCost::Row{c.Prezzo, c.Valore1, t.Tempo1, t.Tempo3};
    };
    in.profile = rowOf(BaseFrameCost::kProfileRow);
    // The profile row holds the price this costing priced it at (the sheet's per kg by weight),
    // so the profiles by the metre read their catalogue price afresh, never an earlier costing's.
    double kgPerMetre = 0.0;
    // A missing row is not reported yet: the invalid price matters only when the profiles go by
    // the metre and have a quantity, and AddRowLine then names it.
    if (!ComponentRow(structure.CodeBaseProfile, in.profile.price, kgPerMetre))
        in.profile.price = Currency::Invalid();
    in.corner = rowOf(BaseFrameCost::kCornerRow);
    in.bracket = rowOf(BaseFrameCost::kBracketRow);
    in.minutesPerReinforcement = CasingTime(kColumnPerReinforcement);
    in.sheetPrice = &SheetPrices::Price;
    const BaseFrameCost::Result frame = BaseFrameCost::Calc(in);
    result.minutes += frame.structureMinutes;
    result.baseFrameMinutes = frame.structureMinutes;
    result.extraMinutes += frame.extraMinutes;
    // Sheet profiles leave the sheet's price in the row. Profiles by the metre, or none at all,
    // leave the catalogue price just read.
    structure.StructureComponents[BaseFrameCost::kProfileRow].Prezzo =
        !in.byMetre && frame.quantity[0] > 0.0 ? frame.sheetPrice : in.profile.price;
    // Reported ahead of the rows, so this reason with the sheet's price code is the one FailOnce
    // keeps, not the shorter one AddRowLine would give for the same row.
    if (frame.missingMaterial)
        FailOnce(result, RowLabel(BaseFrameCost::kProfileRow, structure.StructureComponents[BaseFrameCost::kProfileRow]) +
                             QStringLiteral(" ") + SheetPrices::PriceCode(frame.sheetThickness, *frame.missingMaterial) +
                             QStringLiteral(": ") + g_Language.GetText(kTextStructureNotPriced));
    for (int index : {BaseFrameCost::kProfileRow, BaseFrameCost::kCornerRow, BaseFrameCost::kBracketRow}) {
        // The result's arrays hold the base-frame rows alone, counted from the profile row as
        // element 0, so the row constants must stay consecutive.
        const auto i = static_cast<size_t>(index - BaseFrameCost::kProfileRow);
        structure.StructureComponents[static_cast<size_t>(index)].Qta = frame.quantity[i];
        structure.StructureWeights[static_cast<size_t>(index)] = frame.weight[i];
        // Sheet pieces are priced at their sheet's price, the other rows at their own.
        const bool bySheet = index == BaseFrameCost::kProfileRow && !in.byMetre;
        const bool priced = bySheet ? !frame.missingMaterial
                                    : !structure.StructureComponents[static_cast<size_t>(index)].Prezzo.IsInvalidPrice();
        if (frame.quantity[i] > 0.0)
            AddRowLine(index, frame.cost[i], priced, result);
    }
}

// Treats the last module as the compartment: its sheet is priced by area, and its assembly hours
// come from a table of their own.
void UnitCasingPrice::PriceTechCompartment(UnitProductionData& data, Result& result)
{
    if (!m_unit.HasTechnicalCompartment() || data.modules.empty())
        return;
    const COfferteRigheRowAccessor& row = m_unit.Row();
    const QString label = g_Language.GetText(kTextTechCompartment);
    CPrezzi plenum(CDatabases::App());
    const bool hasHours = plenum.Open(kTechHoursQuery, CPrezzi::Catalogue, {row.IDMacchina});
    // Only a query that did not open is an error. One that ran and found no row for the machine
    // means 0 hours.
    if (!plenum.Query().IsOpen())
        FailOnce(result, label + QStringLiteral(": ") + g_Language.GetText(kTextTechHoursUnread));
    result.techCompartmentHours = hasHours ? plenum.GetDouble(1) : 0.0;
    const std::optional<ProductionCasing> casing = ProductionCasing::Of(m_unit);
    infoPannelliSezione& module = data.modules.back();
    // A module 600 mm wide gives 680 mm here.
    result.techCompartmentWidth = module.width + kCompartmentFrameWidth;
    result.techCompartmentLength = module.length;
    const double area = TechCompartmentCost::SheetArea(module.width, module.length, casing ? casing->profileWidth : 0.0,
                                                       casing ? casing->doublePanel : 0.0,
                                                       m_unit.GetGeometry().GetInnerHeight(PartValue::kSupplyPart));
    const QString code = TechCompartmentCost::SheetCode(row.MatEsterno, row.IDMacchina);
    Currency price;
    double thickness = 0.0;
    // Without a price the method leaves before the weight is set, so the compartment then adds
    // neither weight nor materials. Its hours and sizes are already in the result.
    if (!ComponentRow(code, price, thickness)) {
        FailOnce(result, label + QStringLiteral(" ") + code + QStringLiteral(": ") + g_Language.GetText(kTextStructureNotPriced));
        result.lines.push_back({label, Currency::Invalid()});
        return;
    }
    // This sheet has no structure row of its own. Its weight travels in the module and in the
    // result, and the costing adds it beside the rows' weights.
    module.weight = result.techCompartmentWeight = TechCompartmentCost::SheetWeight(area, thickness, row.MatEsterno);
    result.techCompartment = MultiplyCurrency(price, area);
    result.materials += result.techCompartment;
    result.lines.push_back({label, result.techCompartment});
}
