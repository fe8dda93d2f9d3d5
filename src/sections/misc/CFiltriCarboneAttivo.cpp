#include "sections/misc/CFiltriCarboneAttivo.h"

#include "data/CLanguage.h"
#include "sections/core/QuotationTexts.h"
#include "sections/core/SectionKind.h"
#include "sections/misc/FilterComposition.h"
#include "sections/misc/FilterOptionTable.h"

namespace {

constexpr int kShortTextId = 102130;
constexpr int kPreparedShortTextId = 102110;
constexpr int kCarbonTextId = 100065;          // description code 1 of carbon cartridges
constexpr int kPermanganateTextId = 100066;    // of the other cartridges
constexpr int kCarbonEfficiency = 3;        // INFOFILTRI EFFICIENZA of carbon cartridges
constexpr int kPermanganateEfficiency = 13; // of potassium-permanganate cartridges

} // namespace

// Its cartridges are changed through the section behind it (in front where the air runs against
// the unit order outside the return part).
CFiltriCarboneAttivo::CFiltriCarboneAttivo(ISectionUnit* unit) : CFiltri(unit, kCarbonFilter, kInspectionBehind)
{
    SetSwapsServiceSide();
    ApplyKind(kCarbonFilter);
    SetCells(8, 9, -1, -1, 7, kCarbonEfficiency);
}

void CFiltriCarboneAttivo::OnAccessoryChanged(int accessory, int value)
{
    if (accessory == kCartridgeAccessory && value == kCarbonCartridges)
        m_nEfficienza = kCarbonEfficiency;
    else if (accessory == kCartridgeAccessory && value == kPermanganateCartridges)
        m_nEfficienza = kPermanganateEfficiency;
    else if (accessory == kPreparedAccessory)
        m_bSenzaFiltri = value == kPrepared;
    CFiltri::OnAccessoryChanged(accessory, value);
}

void CFiltriCarboneAttivo::GetShortDescription(QStringList& lines) const
{
    lines << g_PrintLanguage.GetText(m_bSenzaFiltri ? kPreparedShortTextId : kShortTextId);
}

void CFiltriCarboneAttivo::GetQuotationRows(SheetGrid& grid, int idValuta) const
{
    if (m_bSenzaFiltri)
        AddTitleRow(grid, QString::fromUtf8(FilterOptionTable::kPreparedOnlyTitle));
    else if (const int type = GetAccessoryValue(kCartridgeAccessory); type != -1)
        AddTitleRow(grid, type == kCarbonCartridges ? g_PrintLanguage.GetText(QuotationTexts::kCarbonCartridges)
                                                    : g_PrintLanguage.GetText(QuotationTexts::kPermanganateCartridges));
    CFiltri::GetQuotationRows(grid, idValuta);
}

QString CFiltriCarboneAttivo::GetDescriptionValues(int marker, const QString& templ) const
{
    constexpr int kCartridgeCode = 1;
    constexpr int kSecondCode = 2;
    constexpr int kFrameCode = 10;
    constexpr int kClassCode = 5004;
    constexpr int kCellsCode = 5006;
    const int code = DescriptionCode(marker, templ);
    const QString cells = FilterComposition::Cells(Rows(), {0, 1});
    if (m_bSenzaFiltri && (code == kCartridgeCode || code == kClassCode || code == kCellsCode))
        return PrintText(FilterOptionTable::kPreparedOnlyTextId);
    switch (code) {
    case kCartridgeCode:
        return FillText(GetAccessoryValue(kCartridgeAccessory) == kCarbonCartridges ? kCarbonTextId : kPermanganateTextId,
                        QString(), cells);
    case kClassCode:
        return QString();
    case kCellsCode:
        return QStringLiteral("N\u00B0 ") + cells;
    case kSecondCode:
    case kFrameCode:
        return Blank();
    default:
        return CFiltri::GetDescriptionValues(marker, templ);
    }
}
