#include "sections/humidifiers/HumidifierQuotationRows.h"

#include "data/CLanguage.h"
#include "platform/NumberUtil.h"
#include "sections/coils/CoilPriceText.h"
#include "sections/core/QuotationTexts.h"
#include "sections/humidifiers/CUmidificatore.h"
#include "sections/humidifiers/HumidifierSeparator.h"

int HumidifierQuotationRows::NewRow(const QString& text)
{
    const int row = m_grid.RowCount();
    m_grid.InsertRows(row);
    m_grid.SetText(row, kLabelColumn, text);
    return row;
}

const priceInfo* HumidifierQuotationRows::ItemAt(int index) const
{
    const std::vector<priceInfo>& items = m_humidifier.PriceItems().Items();
    return index >= 0 && index < static_cast<int>(items.size()) ? &items[static_cast<size_t>(index)] : nullptr;
}

QString HumidifierQuotationRows::Amount(const priceInfo* item, double quantity) const
{
    if (!item || item->Prezzo.IsInvalidPrice())
        return QString();
    return CoilPriceText::FormatAmount(MultiplyCurrency(item->Prezzo, quantity), m_idValuta);
}

void HumidifierQuotationRows::Separator(int row)
{
    const HumidifierSeparator& separator = HumidifierSeparator::ForKind(m_humidifier.GetKind());
    if (!separator.IsPresent(m_humidifier) || m_humidifier.SeparatorItem() < 0)
        return;
    m_humidifier.DescribeDropEliminator(m_grid, separator.PriceType(m_humidifier), separator.FoldClass(m_humidifier), row,
                                        m_humidifier.SeparatorItem(), m_humidifier.SeparatorDropPriced());
}

void HumidifierQuotationRows::TrayRow()
{
    const priceInfo* tray = ItemAt(m_humidifier.TrayItem());
    if (!tray)
        return;
    const int row = NewRow(m_humidifier.TrayText(tray->Qta));
    m_grid.SetText(row, kPriceColumn, Amount(tray, tray->Qta));
}

void HumidifierQuotationRows::CarpentryRow()
{
    if (const QString sheetMetal = QuotationTexts::SheetMetalRow(QuotationTexts::kSheetMetalShortDot, m_humidifier.GetSheetMetalTotal());
        !sheetMetal.isEmpty())
        NewRow(sheetMetal);
}
