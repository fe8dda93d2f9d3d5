#include "sections/misc/CFiltriCarboneAttivo.h"

#include "data/CLanguage.h"
#include "sections/core/QuotationTexts.h"
#include "sections/core/SectionKind.h"

namespace {

constexpr int kShortTextId = 102130;
constexpr int kCarbonEfficiency = 3;        // INFOFILTRI EFFICIENZA of carbon cartridges
constexpr int kPermanganateEfficiency = 13; // of potassium-permanganate cartridges

} // namespace

CFiltriCarboneAttivo::CFiltriCarboneAttivo(ISectionUnit* unit) : CFiltri(unit, kCarbonFilter, kInspectionInFront)
{
    ApplyKind(kCarbonFilter);
    SetCells(8, 9, -1, -1, 7, kCarbonEfficiency);
}

void CFiltriCarboneAttivo::OnAccessoryChanged(int accessory, int value)
{
    if (accessory == kCartridgeAccessory && value == kCarbonCartridges)
        m_nEfficienza = kCarbonEfficiency;
    else if (accessory == kCartridgeAccessory && value == kPermanganateCartridges)
        m_nEfficienza = kPermanganateEfficiency;
    CFiltri::OnAccessoryChanged(accessory, value);
}

void CFiltriCarboneAttivo::GetShortDescription(QStringList& lines) const
{
    lines << g_PrintLanguage.GetText(kShortTextId);
}

void CFiltriCarboneAttivo::GetQuotationRows(SheetGrid& grid, int idValuta) const
{
    if (const int type = GetAccessoryValue(kCartridgeAccessory); type != -1)
        AddTitleRow(grid, type == kCarbonCartridges ? g_PrintLanguage.GetText(QuotationTexts::kCarbonCartridges)
                                                    : g_PrintLanguage.GetText(QuotationTexts::kPermanganateCartridges));
    CFiltri::GetQuotationRows(grid, idValuta);
}
