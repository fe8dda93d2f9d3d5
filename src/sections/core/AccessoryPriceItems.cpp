#include "sections/core/AccessoryPriceItems.h"

#include "data/CCatalogue.h"
#include "data/CLanguage.h"
#include "platform/NumberUtil.h"
#include "platform/TextUtil.h"
#include "sections/core/CBaseSect.h"
#include "sections/core/IUnitGeometry.h"
#include "sections/core/PartValueCodes.h"
#include "sections/core/SheetGrid.h"

#include <algorithm>

namespace {

constexpr size_t kPieces = 14;
constexpr int kDefaultPanelThicknessCode = 1;   // 35 mm panels, for a section without a unit
const QString kDoorCode = QStringLiteral("ACC02");
const QString kMicroswitchCode = QStringLiteral("ACC06");
const QString kHingeCode = QStringLiteral("NEWCERN");

bool IsDirectCode(const QString& code) { return !code.isEmpty() && !code.contains(QLatin1Char('=')); }
bool IsFormulaCode(const QString& code) { return code.startsWith(QLatin1Char('=')); }

QList<int> SortedAccessories(const QHash<int, CAccessorioInfo>& map)
{
    QList<int> keys = map.keys();
    std::sort(keys.begin(), keys.end());
    return keys;
}

QString PanelThicknessSuffix(int code)
{
    switch (code) {
    case 1: return QStringLiteral("35");
    case 2: return QStringLiteral("50");
    case 3: return QStringLiteral("25");
    default: return QStringLiteral("60");
    }
}

double PiecesOf(const CQuotaLamiera& part)
{
    return part.Valori4.size() > kPieces ? part.Valori4[kPieces] : 0.0;
}

// Whether a bought part is priced: its condition, when it has one, is not 0. A condition
// without a usable value prices the part at the invalid price (noted).
bool IsPriced(CBaseSect& section, CQuotaLamiera& part, bool& failed)
{
    failed = false;
    part.Articolo = true;
    if (part.Testo4.isEmpty())
        return true;
    const auto value = section.EvaluateFormula(part.Testo4);
    if (!value) {
        failed = true;
        section.NotePriceProblem(QStringLiteral("condition \"%1\" of part \"%2\" has no usable value").arg(part.Testo4, part.Nome));
        return true;
    }
    part.Articolo = *value != 0.0;
    return part.Articolo;
}

void AppendRow(SheetGrid& grid, const QString& text, const priceInfo& item)
{
    const int row = grid.RowCount();
    grid.InsertRows(row);
    grid.SetText(row, 3, text);
    grid.SetText(row, 18, QStringLiteral("\u20AC ") + FormatCurrency(item.Prezzo));
    grid.SetText(row, 40, item.CodArt);
}

QString WithQuantity(int textId, double quantity)
{
    QString text = g_Language.GetText(textId);
    ReplaceFirst(text, QStringLiteral("(V1)"), FormatMinDecimals(0, quantity));
    return text;
}

} // namespace

void AccessoryPriceItems::Build(CBaseSect& section)
{
    section.m_aExtraPriceItems.clear();
    const bool handles = section.m_abOptions[CBaseSect::kHandlesOption];
    const bool hinges = section.m_abOptions[CBaseSect::kHingesOption];
    if (section.m_mapAccessories.isEmpty() && !handles && !hinges && section.m_aSheetMetalParts.empty())
        return;
    if (handles || hinges)
        section.CalcDoorFittings(section.GetUnitGeometry()
                                     ? section.GetUnitGeometry()->GetPartValue(PartValue::kAltezza, PartValue::kSupplyPart)
                                     : 0.0);

    const QList<int> accessories = SortedAccessories(section.m_mapAccessories);
    CodeList list;
    CollectAccessoryCodes(section, accessories, list);
    const int firstPartItem = static_cast<int>(list.codes.size());
    const std::vector<BoughtPart> bought = CollectBoughtParts(section, list.codes);
    if (handles)
        list.codes << kMicroswitchCode << section.m_strFittingCode;
    if (hinges)
        list.codes << kHingeCode;

    section.m_aExtraPriceItems.resize(static_cast<size_t>(list.codes.size()));
    section.AddPriceItem(list.codes, true);
    ApplyBoughtParts(section, bought, firstPartItem);
    AddFormulaItems(section, accessories);
    SetFittingQuantities(section, list, handles, hinges);
    PricePanelParts(section);
}

void AccessoryPriceItems::CollectAccessoryCodes(CBaseSect& section, const QList<int>& accessories, CodeList& list)
{
    for (int id : accessories) {
        QString code = section.m_mapAccessories.constFind(id)->CODPREZZO;
        if (!IsDirectCode(code))
            continue;
        if (code == kDoorCode) {
            list.doorItem = static_cast<int>(list.codes.size());
            code += PanelThicknessSuffix(section.GetUnitGeometry() ? section.GetUnitGeometry()->GetPanelThicknessCode()
                                                                   : kDefaultPanelThicknessCode);
        } else if (code == kMicroswitchCode) {
            list.microswitchItem = static_cast<int>(list.codes.size());
        }
        list.codes << code;
    }
}

std::vector<AccessoryPriceItems::BoughtPart> AccessoryPriceItems::CollectBoughtParts(CBaseSect& section,
                                                                                     QStringList& codes)
{
    std::vector<BoughtPart> bought;
    for (size_t i = 0; i < section.m_aSheetMetalParts.size(); ++i) {
        CQuotaLamiera& part = section.m_aSheetMetalParts[i];
        bool failed = false;
        if (part.TipoParte != 1 || !IsPriced(section, part, failed))
            continue;
        QString code = part.CodicePrezzo;
        if (IsFormulaCode(code))
            code = section.GetTextVariable(code).value_or(QStringLiteral("-1"));
        codes << code;
        bought.push_back({i, failed});
    }
    return bought;
}

void AccessoryPriceItems::ApplyBoughtParts(CBaseSect& section, const std::vector<BoughtPart>& bought, int firstItem)
{
    for (size_t k = 0; k < bought.size(); ++k) {
        CQuotaLamiera& part = section.m_aSheetMetalParts[bought[k].index];
        const size_t itemIndex = static_cast<size_t>(firstItem) + k;
        priceInfo& item = section.m_aExtraPriceItems[itemIndex];
        if (bought[k].conditionFailed)
            item.Prezzo = Currency::Invalid();
        const double pieces = PiecesOf(part);
        item.Qta = pieces;
        part.Testo2 = item.CodArt;
        part.Prezzo = item.Prezzo.IsInvalidPrice() ? Currency::Invalid() : MultiplyCurrency(item.Prezzo, pieces);
        part.Peso = item.Valore1 > 0.0 ? pieces * item.Valore1 : 0.0;
        auto& bom = section.m_aBomRows;
        const auto row = std::find_if(bom.begin(), bom.end(),
                                      [&](const elemdistbase& r) { return r.DescrAgg == part.CodicePrezzo; });
        if (row != bom.end()) {
            row->Qta *= pieces;
            row->UM = part.UM;
            item.Num1 = static_cast<int>(itemIndex);
        }
    }
}

void AccessoryPriceItems::AddFormulaItems(CBaseSect& section, const QList<int>& accessories)
{
    for (int id : accessories) {
        const CAccessorioInfo& info = *section.m_mapAccessories.constFind(id);
        if (!IsFormulaCode(info.CODPREZZO))
            continue;
        priceInfo item;
        const auto value = section.EvaluateFormula(info.CODPREZZO);
        if (value) {
            item.Prezzo = DoubleToCurrency(*value);
        } else {
            item.Prezzo = Currency::Invalid();
            section.NotePriceProblem(QStringLiteral("price formula \"%1\" of accessory %2 has no usable value")
                                         .arg(info.CODPREZZO)
                                         .arg(id));
        }
        if (info.Num2 != -1) {
            section.AddCodedBomRow(info.Num2, item.Prezzo, QString(), info.CODPREZZO, 1, 0);
            item.RigaDistinta = static_cast<short>(section.m_aBomRows.size() - 1);
        }
        section.m_aExtraPriceItems.push_back(item);
    }
}

void AccessoryPriceItems::SetFittingQuantities(CBaseSect& section, const CodeList& list, bool handles, bool hinges)
{
    std::vector<priceInfo>& items = section.m_aExtraPriceItems;
    const size_t fittingsEnd = static_cast<size_t>(list.codes.size());
    if (hinges)
        items[fittingsEnd - 1].Qta = section.m_nFittingQty2;
    if (handles)
        items[fittingsEnd - (hinges ? 2 : 1)].Qta = section.m_nFittingQty1;
    if (!section.HasDoubleDoor(true))
        return;
    for (int index : {list.doorItem, list.microswitchItem}) {
        if (index >= 0)
            items[static_cast<size_t>(index)].Qta = 2.0;
    }
}

void AccessoryPriceItems::PricePanelParts(CBaseSect& section)
{
    for (CQuotaLamiera& part : section.m_aSheetMetalParts) {
        bool failed = false;
        if (part.TipoParte != 4 || !IsPriced(section, part, failed))
            continue;
        const PanelRow* panel = CCatalogue::Instance().Pannelli().Seek(part.CodicePrezzo);
        const double pieces = PiecesOf(part);
        if (!panel || failed) {
            part.Prezzo = Currency::Invalid();
            if (!panel)
                section.NotePriceProblem(QStringLiteral("panel code \"%1\" is not in the panel table").arg(part.CodicePrezzo));
            continue;
        }
        part.Prezzo = MultiplyCurrency(panel->PREZZO, pieces);
        if (panel->PESO > 0.0)
            part.Peso = pieces * panel->PESO;
    }
}

void AccessoryPriceItems::WriteRows(const CBaseSect& section, SheetGrid& grid)
{
    const std::vector<priceInfo>& items = section.m_aExtraPriceItems;
    if (items.empty() || section.m_mapAccessories.isEmpty())
        return;
    const QList<int> accessories = SortedAccessories(section.m_mapAccessories);
    size_t next = 0;
    const auto describe = [&](const CAccessorioInfo& info, const priceInfo& item) -> QString {
        if (info.CODPREZZO == kDoorCode && item.Qta > 1.0)
            return WithQuantity(12037, item.Qta);
        if (info.CODPREZZO == kMicroswitchCode && item.Qta > 1.0)
            return WithQuantity(12038, item.Qta);
        const int textId = section.m_mapValueTexts.value(info.IDValAccessorio, 0);
        return textId > 0 ? g_Language.GetText(textId) : QString();
    };
    // One row per accessory of a kind; every accessory consumes its item, a "-1" code or a value
    // without a text id writes no row.
    const auto writeAccessories = [&](bool formula) {
        for (int id : accessories) {
            const CAccessorioInfo& info = section.m_mapAccessories[id];
            if (formula ? !IsFormulaCode(info.CODPREZZO) : !IsDirectCode(info.CODPREZZO))
                continue;
            if (next >= items.size())
                return;
            const priceInfo& item = items[next++];
            const QString text = describe(info, item);
            if (info.CODPREZZO != QLatin1String("-1") && !text.isEmpty())
                AppendRow(grid, text, item);
        }
    };
    writeAccessories(false);
    // The door fittings (hinges, handles and their micro-switch) are part of the section's cost,
    // shown in the internal cost detail only: the customer's rows skip their items.
    const bool handles = section.m_abOptions[CBaseSect::kHandlesOption];
    const bool hinges = section.m_abOptions[CBaseSect::kHingesOption];
    const size_t bought = static_cast<size_t>(std::count_if(section.m_aSheetMetalParts.begin(), section.m_aSheetMetalParts.end(),
                                                            [](const CQuotaLamiera& p) { return p.TipoParte == 1 && p.Articolo; }));
    next += bought + (handles ? 2 : 0) + (hinges ? 1 : 0);
    writeAccessories(true);
}
