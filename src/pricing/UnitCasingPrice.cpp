#include "pricing/UnitCasingPrice.h"

#include "data/CCatalogue.h"
#include "data/CDatabases.h"
#include "data/CLanguage.h"
#include "data/CPrezzi.h"
#include "offer/COffer.h"
#include "platform/NumberUtil.h"
#include "pricing/CasingRows.h"
#include "pricing/SectionAssemblyTime.h"
#include "production/UnitProductionData.h"

namespace {
constexpr int kCasingKind = 100;             // [DATISEZIONI] row of the unit as a whole
constexpr int kColumnPerFrameProfile = 1;    // TEMPOMONTAGGIO
constexpr int kColumnPerShortProfile = 3;    // TEMPO1
constexpr int kColumnPerModuleMetre = 4;     // TEMPO2
constexpr int kTextPanels = 155316;
constexpr int kTextStructureNotPriced = 168012;
constexpr int kPanelWeightColumn = 7;
constexpr int kPanelPriceColumn = 15;
constexpr int kDrainedLetter = 1;            // construction letter "B"
constexpr int kDrainedInnerMaterial = 3;
constexpr double kSquareMmPerSquareMetre = 1.0e6;
const QString kFloorWall = QStringLiteral("F");
const QString kDrainCode = QStringLiteral("PILETTA");
const QString kPanelRowQuery = QStringLiteral("SELECT * FROM [COMPONENTI STRUTTURA] WHERE CODICE = ?");

QString RowLabel(int index, const infoCompStrut& component)
{
    const CasingRows::Row* row = CasingRows::Find(index);
    const QString text = row ? g_Language.GetText(row->textId) : QString();
    return text.isEmpty() ? component.Codice : text;
}

void FailOnce(UnitCasingPrice::Result& result, const QString& reason)
{
    if (result.error.isEmpty())
        result.error = reason;
}
} // namespace

UnitCasingPrice::Result UnitCasingPrice::Calc()
{
    Result result;
    ClearCasingRows();
    const UnitProductionData* data = UnitProductionData::Find(m_unit);
    if (!data || !data->IsPanelised())
        return result;
    PriceFrame(*data, result);
    PricePanels(*data, result);
    return result;
}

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

void UnitCasingPrice::PriceFrame(const UnitProductionData& data, Result& result)
{
    std::vector<CasingCost::ProfileLine> profiles;
    for (const ProfiliDim& line : data.cutList)
        profiles.push_back({line.total, line.count, line.kind});
    std::vector<CasingCost::Module> modules;
    for (const infoPannelliSezione& module : data.modules)
        modules.push_back({module.length, module.jointType, module.active});
    const COfferteRigheRowAccessor& row = m_unit.m_row;
    const SectionAssemblyTime::Values assembly =
        SectionAssemblyTime::GetAll(CDatabases::App(), kCasingKind, row.BASE, row.ALTEZZA);
    const auto column = [&assembly](int n) { return assembly[static_cast<size_t>(n - 1)]; };
    const CasingCost::Times times{column(kColumnPerFrameProfile), column(kColumnPerShortProfile),
                                  column(kColumnPerModuleMetre)};
    StructurePrices& structure = m_unit.GetStructurePrices();
    const CasingCost::Frame frame =
        CasingCost::CalcFrame(row.Serie, row.vanotecnico != 0, profiles, modules, times, structure.StructureComponents);
    result.minutes += frame.minutes;
    for (int index : {CasingCost::kFrameRow, CasingCost::kFrame65Row, CasingCost::kShortProfileRow, CasingCost::kEndPieceRow,
                      CasingCost::kCornerRow, CasingCost::kJointRow, CasingCost::kGasketRow}) {
        const auto i = static_cast<size_t>(index);
        infoCompStrut& component = structure.StructureComponents[i];
        component.Qta = frame.quantity[i];
        structure.StructureWeights[i] = frame.weight[i];
        if (frame.quantity[i] <= 0.0)
            continue;
        const QString label = RowLabel(index, component);
        if (component.Prezzo.IsInvalidPrice()) {
            FailOnce(result, label + QStringLiteral(": ") + g_Language.GetText(kTextStructureNotPriced));
            result.lines.push_back({label, Currency::Invalid()});
            continue;
        }
        result.lines.push_back({label, frame.cost[i]});
        result.materials += frame.cost[i];
    }
}

bool UnitCasingPrice::PanelRow(const QString& code, Currency& price, double& weight)
{
    auto it = m_panelRows.find(code);
    if (it == m_panelRows.end()) {
        PanelPrice row;
        CPrezzi prezzi(CDatabases::App());
        row.found = prezzi.Open(kPanelRowQuery, CPrezzi::Prices, {code});
        if (row.found) {
            row.price = prezzi.GetCurrency(kPanelPriceColumn);
            row.weight = prezzi.GetDouble(kPanelWeightColumn);
        }
        it = m_panelRows.insert(code, row);
    }
    price = it->price;
    weight = it->weight;
    return it->found;
}

void UnitCasingPrice::PricePanels(const UnitProductionData& data, Result& result)
{
    if (data.panelList.empty())
        return;
    const COfferteRigheRowAccessor& row = m_unit.m_row;
    const bool drained = row.FONDIDRENANTI.value_or(0) != 0;
    std::vector<CasingCost::PanelLine> lines;
    bool needsDrains = false;
    for (const PannelliDim& panel : data.panelList) {
        CasingCost::PanelLine line{panel.x, panel.y, panel.count, 0, false, Currency(), 0.0};
        if (!PanelRow(panel.code, line.pricePerSquareMetre, line.kgPerSquareMetre))
            FailOnce(result, g_Language.GetText(kTextPanels) + QStringLiteral(" ") + panel.code + QStringLiteral(": ") +
                                 g_Language.GetText(kTextStructureNotPriced));
        const int letter = panel.letter < 0.0 ? row.SPESPANEST.value_or(0) : static_cast<int>(panel.letter);
        line.drainable = letter == kDrainedLetter && panel.matInterno == kDrainedInnerMaterial;
        for (const panelFace& face : panel.faces)
            if (face.label.contains(kFloorWall))
                line.floorFaces += face.count;
        needsDrains = needsDrains || (drained && line.drainable && line.floorFaces > 0);
        lines.push_back(line);
    }
    const PriceRow* drain = CCatalogue::Instance().Prezzi().Seek(kDrainCode);
    const CasingCost::Panels panels = CasingCost::CalcPanels(lines, drained, drain ? drain->PREZZO : Currency());
    if (needsDrains && !drain)
        FailOnce(result, kDrainCode + QStringLiteral(": ") + g_Language.GetText(kTextStructureNotPriced));
    // Each line shows what one of its panels costs (area and handling; the drains come apart).
    std::vector<PannelliDim>& list = UnitProductionData::Of(m_unit).panelList;
    for (size_t i = 0; i < list.size() && i < lines.size(); ++i)
        list[i].price = MultiplyCurrency(lines[i].pricePerSquareMetre, lines[i].x * lines[i].y / kSquareMmPerSquareMetre) +
                        CasingCost::HandlingExtra(lines[i].x, lines[i].y, 1);
    StructurePrices& structure = m_unit.GetStructurePrices();
    structure.StructureComponents[StructurePrices::kPanelEntry].Qta = static_cast<double>(data.panelList.size());
    structure.StructureWeights[StructurePrices::kPanelEntry] = panels.weight;
    result.minutes += panels.minutes;
    result.panels = panels.cost;
    result.materials += panels.cost;
    result.lines.push_back({g_Language.GetText(kTextPanels), panels.cost});
}
