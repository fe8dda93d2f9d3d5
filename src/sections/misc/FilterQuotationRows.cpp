#include "sections/misc/FilterQuotationRows.h"

#include "data/CLanguage.h"
#include "platform/NumberUtil.h"
#include "sections/core/IUnitGeometry.h"
#include "sections/core/PartValueCodes.h"
#include "sections/core/QuotationTexts.h"
#include "sections/core/SheetGrid.h"
#include "sections/misc/CFiltri.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kTextColumn = 3;
constexpr int kAmountColumn = 18;
constexpr int kPriceLabelColumn = 22;
constexpr int kPriceColumn = 28;
constexpr int kItemTextColumn = 40;
constexpr int kCellsText = 70770;        // "filter cells"
constexpr int kPrefilterText = 70780;    // "prefilter"; + 10 x the frame option: the frame's name
constexpr int kFrameTextStep = 10;
constexpr int kUnitPriceText = 70430;    // "unit price"
constexpr int kPricedRows = 6;           // rows of cells with price items; their frames follow
constexpr int kFirstPrefilterRow = 2;
constexpr int kLastPrefilterRow = 3;

QString Euro(const Currency& amount) { return QStringLiteral("\u20AC ") + FormatCurrency(amount); }

} // namespace

int FilterQuotationRows::AddRow()
{
    const int row = m_grid.RowCount();
    m_grid.InsertRows(row);
    return row;
}

void FilterQuotationRows::AddPrices(int row, int item, int count)
{
    const std::vector<priceInfo>& items = m_filter.PriceItems().Items();
    if (item < 0 || static_cast<size_t>(item) >= items.size())
        return;
    const priceInfo& priced = items[static_cast<size_t>(item)];
    m_grid.SetText(row, kAmountColumn, Euro(MultiplyCurrency(priced.Prezzo, count)));
    m_grid.SetText(row, kPriceLabelColumn, g_PrintLanguage.GetText(kUnitPriceText));
    m_grid.SetText(row, kPriceColumn, Euro(priced.Prezzo));
    m_grid.SetText(row, kItemTextColumn, priced.CodArt);
}

void FilterQuotationRows::AddCellRow(int index, const RigaFiltro& cells, int count)
{
    const bool prefilter = index >= kFirstPrefilterRow && index <= kLastPrefilterRow;
    if (prefilter && cells.InUse())
        m_grid.SetText(AddRow(), kTextColumn, g_PrintLanguage.GetText(kPrefilterText));
    const int row = AddRow();
    m_grid.SetText(row, kTextColumn,
                   QStringLiteral("N° %1 %2 %3 ID%4").arg(count).arg(g_PrintLanguage.GetText(kCellsText), cells.sizeText).arg(cells.IDFILTRO));
    AddPrices(row, index, count);
    if (cells.frameId <= 0)
        return;
    const int frameRow = AddRow();
    m_grid.SetText(frameRow, kTextColumn,
                   g_PrintLanguage.GetText(QuotationTexts::kFilterFrame)
                       .arg(g_PrintLanguage.GetText(kPrefilterText + kFrameTextStep * m_filter.GetFrameOption()))
                       .arg(cells.frameId));
    AddPrices(frameRow, index + kPricedRows, count);
}

void FilterQuotationRows::Write()
{
    m_filter.GetAccessoryRows(m_grid);
    const std::array<RigaFiltro, CFiltri::kRowCount>& rows = m_filter.Rows();
    const bool anyCells = std::any_of(rows.begin(), rows.begin() + 4, [](const RigaFiltro& r) { return r.InUse(); });
    if (anyCells && !m_filter.IsPreparedOnly())
        m_grid.SetText(AddRow(), kTextColumn, g_PrintLanguage.GetText(QuotationTexts::kFilterGrid).arg(rows[0].rows).arg(rows[0].columns));
    for (int i = 0; i < kPricedRows; ++i) {
        const RigaFiltro& cells = rows[static_cast<size_t>(i)];
        // a prefilter row shows the count of the row it fronts
        const bool prefilter = i >= kFirstPrefilterRow && i <= kLastPrefilterRow;
        const int count = prefilter && m_filter.HasPrefilter() ? rows[static_cast<size_t>(i - kFirstPrefilterRow)].count : cells.count;
        if (cells.InUse() && count > 0)
            AddCellRow(i, cells, count);
    }
    const double area = m_filter.GetFilterArea();
    if (area > 0.0) {
        const IUnitGeometry* unit = m_filter.GetUnitGeometry();
        const double flow = unit ? std::trunc(unit->GetPartValue(PartValue::kAirFlow, m_filter.GetPosition())) : 0.0;
        m_grid.SetText(AddRow(), kTextColumn,
                       g_PrintLanguage.GetText(QuotationTexts::kFilterVelocity).arg(flow / area / 3600.0, 0, 'f', 2));
    }
    if (const QString sheetMetal = QuotationTexts::SheetMetalRow(QuotationTexts::kSheetMetal, m_filter.GetSheetMetalTotal());
        !sheetMetal.isEmpty())
        m_grid.SetText(AddRow(), kTextColumn, sheetMetal);
    AddTrayRow();
}

void FilterQuotationRows::AddTrayRow()
{
    const double area = m_filter.GetTrayArea();
    if (area <= 0.0)
        return;
    const int row = AddRow();
    m_grid.SetText(row, kTextColumn, g_PrintLanguage.GetText(QuotationTexts::kFilterTray).arg(m_filter.GetTrayMaterialText()).arg(area, 0, 'f', 2));
    const std::vector<priceInfo>& items = m_filter.PriceItems().Items();
    if (items.size() > static_cast<size_t>(CFiltri::kTrayItem))
        m_grid.SetText(row, kAmountColumn, Euro(MultiplyCurrency(items[static_cast<size_t>(CFiltri::kTrayItem)].Prezzo, items[static_cast<size_t>(CFiltri::kTrayItem)].Qta)));
}
