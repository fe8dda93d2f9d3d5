#include "sections/humidifiers/AdiabaticQuotationRows.h"

#include "data/CLanguage.h"
#include "sections/core/QuotationTexts.h"
#include "sections/humidifiers/CUmidifPacco.h"
#include "sections/humidifiers/CUmidifUgelli.h"

void AdiabaticQuotationRows::Pack(const CUmidifPacco& section, SheetGrid& grid, int idValuta)
{
    AdiabaticQuotationRows(section, grid, idValuta).WritePack(section);
}

void AdiabaticQuotationRows::Nozzles(const CUmidifUgelli& section, SheetGrid& grid, int idValuta)
{
    AdiabaticQuotationRows(section, grid, idValuta).WriteNozzles(section);
}

void AdiabaticQuotationRows::WritePack(const CUmidifPacco& section)
{
    section.GetAccessoryRows(m_grid);
    // Only the thin pack's value names the 100 mm pack here; any other reads as 200 mm.
    const bool thin = section.GetAccessoryValue(CUmidifPacco::kDepthAccessory) == CUmidifPacco::kThinPack;
    const int row = NewRow(thin ? g_PrintLanguage.GetText(QuotationTexts::kPack100) : g_PrintLanguage.GetText(QuotationTexts::kPack200));
    m_grid.SetText(row, kValueColumn, QString::number(section.PackArea(), 'f', 2));
    Separator(row);
    TrayRow();
    CarpentryRow();
}

void AdiabaticQuotationRows::WriteNozzles(const CUmidifUgelli& section)
{
    section.GetAccessoryRows(m_grid);
    int row = NewRow(g_PrintLanguage.GetText(QuotationTexts::kWaterFlow).arg(section.WaterFlow(), 0, 'f', 0)
                         .arg(section.SprayEfficiency()));
    QStringList texts{g_PrintLanguage.GetText(QuotationTexts::kNozzles).arg(section.GetNozzleCount()),
                      g_PrintLanguage.GetText(QuotationTexts::kNozzleRamps).arg(section.GetRampCount()), g_PrintLanguage.GetText(QuotationTexts::kManifold)};
    if (section.GetAccessoryValue(CUmidifUgelli::kPumpAccessory) == CUmidifUgelli::kWithPump)
        texts << g_PrintLanguage.GetText(QuotationTexts::kPump);
    int item = 0;
    for (const QString& text : texts)
        if (!section.FormatUnitPrice(m_grid, row, text, item))
            return;
    Separator(row);
    if (section.StraightenerItem() >= 0)
        Straightener(m_grid.RowCount() - 1, section.StraightenerItem(), section.StraightenerType());
    TrayRow();
    CarpentryRow();
}

void AdiabaticQuotationRows::Straightener(int row, int item, int type)
{
    m_humidifier.DescribeDropEliminator(m_grid, type, 1, row, item, 0.0);
}
