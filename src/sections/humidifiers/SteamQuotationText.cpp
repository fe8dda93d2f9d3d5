#include "sections/humidifiers/SteamQuotationText.h"

#include "data/CLanguage.h"
#include "sections/core/QuotationTexts.h"
#include "sections/humidifiers/CUmidifVapore.h"

namespace {

constexpr int kAntifreezeAccessory = 82;
constexpr int kAntifreezeValue = 221;
constexpr int kRoomProbe = 1;
constexpr int kDuctProbe = 2;
constexpr int kAluminiumLances = 1;
constexpr int kItemsAfterCabinets = 2;   // the head item, then the carpentry

QString TypeText(int type)
{
    switch (type) {
    case CUmidifVapore::kPrepared: return g_PrintLanguage.GetText(QuotationTexts::kSteamPrepared);
    case CUmidifVapore::kProducer: return g_PrintLanguage.GetText(QuotationTexts::kSteamProducer);
    case CUmidifVapore::kMainsSteam: return g_PrintLanguage.GetText(QuotationTexts::kSteamMains);
    case CUmidifVapore::kCompressedAir: return g_PrintLanguage.GetText(QuotationTexts::kSteamCompressedAir);
    default: return QString();
    }
}

} // namespace

SteamQuotationText::SteamQuotationText(const CUmidifVapore& section, SheetGrid& grid, int idValuta)
    : HumidifierQuotationRows(section, grid, idValuta), m_section(section)
{
}

void SteamQuotationText::Write()
{
    const int type = m_section.Type();
    if (type == CUmidifVapore::kHighPressure)
        return;
    m_section.GetAccessoryRows(m_grid);
    const int first = NewRow(TypeText(type));
    if (type == CUmidifVapore::kProducer) {
        const int row = NewRow(g_PrintLanguage.GetText(QuotationTexts::kPowerInput));
        m_grid.SetText(row, kPriceColumn,
                       QStringLiteral("%1 x %2 kw").arg(m_section.GetUnitCount()).arg(m_section.GetElectricPower(), 0, 'f', 2));
    }
    if (m_section.GetAccessoryValue(kAntifreezeAccessory) == kAntifreezeValue)
        PricedRow(g_PrintLanguage.GetText(QuotationTexts::kAntifreeze), ItemAt(0), 1.0, false);
    if (type == CUmidifVapore::kCompressedAir)
        CompressedAirRows();
    else
        Separator(first);
    if (type == CUmidifVapore::kMainsSteam)
        MainsSteamRows();
    if (type == CUmidifVapore::kProducer)
        ProducerRows();
    TrayRow();
}

const priceInfo* SteamQuotationText::ItemOf(const QString& code) const
{
    return ItemAt(static_cast<int>(m_section.PriceCodes().indexOf(code)));
}

void SteamQuotationText::PricedRow(const QString& text, const priceInfo* item, double quantity, bool listed)
{
    const int row = NewRow(text);
    m_grid.SetText(row, kPriceColumn, Amount(item, quantity));
    if (listed)
        m_grid.SetText(row, kListColumn, g_PrintLanguage.GetText(QuotationTexts::kListed));
    if (item)
        m_grid.SetText(row, kCodeColumn, item->CodArt);
}

void SteamQuotationText::CompressedAirRows()
{
    const CUmidifVapore& s = m_section;
    const priceInfo* supports = ItemOf(QStringLiteral("SUPPRAMPAH2O"));
    PricedRow(g_PrintLanguage.GetText(QuotationTexts::kInternalSupports).arg(s.GetHeadCount()), supports, supports ? supports->Qta : 0.0, false);
    PricedRow(g_PrintLanguage.GetText(QuotationTexts::kControlProbe), ItemOf(QStringLiteral("SONDAREGOLAZIONE")), 1.0, false);
    PricedRow(g_PrintLanguage.GetText(QuotationTexts::kLimitProbe), ItemOf(QStringLiteral("SONDALIMITE")), 1.0, false);
    PricedRow(g_PrintLanguage.GetText(QuotationTexts::kFilterCartridge), ItemOf(QStringLiteral("CARTUCCIAH2O")), 1.0, false);
    PricedRow(g_PrintLanguage.GetText(QuotationTexts::kCartridgeHousing), ItemOf(QStringLiteral("CARTUCCIAH2OCONTENITORE")), 1.0, false);
    PricedRow(g_PrintLanguage.GetText(QuotationTexts::kSolenoidKit), ItemOf(QStringLiteral("KITELETT")), 1.0, false);
    Separator(m_grid.RowCount() - 1);
    const int items = static_cast<int>(s.PriceItems().Items().size());
    const int cabinets = items - 1 - kItemsAfterCabinets;
    QString text;
    if (s.GetCabinets230() != 0)
        text += g_PrintLanguage.GetText(QuotationTexts::kCabinets230).arg(s.GetCabinets230());
    if (s.GetCabinets60() != 0)
        text += g_PrintLanguage.GetText(QuotationTexts::kCabinets60).arg(s.GetCabinets60());
    PricedRow(text, ItemAt(cabinets), 1.0, false);
    double flow = s.GetWaterFlow();
    const double perHead = flow > 0.0 ? s.GetHeadFlow() : s.GetRise() / 1000.0 * s.AirMass() / 1.2;
    if (flow <= 0.0)
        flow = perHead;
    NewRow(g_PrintLanguage.GetText(QuotationTexts::kNozzleManifold)
               .arg(s.GetHeadCount())
               .arg(perHead, 0, 'f', 2));
    const priceInfo* heads = ItemAt(cabinets + 1);
    PricedRow(g_PrintLanguage.GetText(QuotationTexts::kTotalFlow).arg(flow - s.GetSafetyReduction() * flow / 100.0, 0, 'f', 2), heads,
              heads ? heads->Qta : 0.0, false);
}

void SteamQuotationText::MainsSteamRows()
{
    const CUmidifVapore& s = m_section;
    const QString lances = s.GetLanceMaterial() == kAluminiumLances
                               ? g_PrintLanguage.GetText(QuotationTexts::kMainsLancesAluminium)
                               : g_PrintLanguage.GetText(QuotationTexts::kMainsLancesStainless);
    const QStringList codes = s.PriceCodes();
    const int first = codes.isEmpty() ? -1 : static_cast<int>(codes.size()) - 2;   // distributor, then cover kit
    const priceInfo* distributor = ItemAt(first);
    PricedRow(lances.arg(s.GetLanceCount()).arg(s.GetLanceLength()), distributor, distributor ? distributor->Qta : 0.0, true);
    PricedRow(g_PrintLanguage.GetText(QuotationTexts::kCoverKit), ItemAt(first + 1), 1.0, true);
}

void SteamQuotationText::ProducerRows()
{
    const CUmidifVapore& s = m_section;
    const priceInfo* producer = ItemOf(s.GetProducerCode());
    const int at = static_cast<int>(s.PriceCodes().indexOf(s.GetProducerCode()));
    const QString text = g_PrintLanguage.GetText(QuotationTexts::kProducer).arg(s.GetUnitCount()).arg(s.GetProducerOutput());
    PricedRow(text, producer, s.GetUnitCount(), true);
    m_grid.SetText(m_grid.RowCount() - 1, kRepeatColumn, text);
    const QString lances = s.GetLanceMaterial() == kAluminiumLances ? g_PrintLanguage.GetText(QuotationTexts::kLancesAluminium)
                                                                : g_PrintLanguage.GetText(QuotationTexts::kLancesStainless);
    const priceInfo* distributor = ItemAt(at + 1);
    PricedRow(lances.arg(s.GetProducerLanceCount()).arg(s.GetProducerLanceLength()), distributor,
              distributor ? distributor->Qta : 0.0, true);
    if (s.GetBrand() == CUmidifVapore::kListBrand)
        PricedRow(g_PrintLanguage.GetText(QuotationTexts::kCoverKit), ItemAt(at + 2), 1.0, true);
    const priceInfo* hose = ItemAt(at + 3);
    PricedRow(g_PrintLanguage.GetText(QuotationTexts::kHose).arg(s.GetHoseLength()), hose, hose ? hose->Qta : 0.0, false);
    const priceInfo* condensate = ItemAt(at + 4);
    PricedRow(g_PrintLanguage.GetText(QuotationTexts::kCondensateHose).arg(s.GetHoseLength()), condensate, condensate ? condensate->Qta : 0.0,
              false);
    if (s.GetControl() == kRoomProbe || s.GetControl() == kDuctProbe)
        PricedRow(s.GetControl() == kRoomProbe ? g_PrintLanguage.GetText(QuotationTexts::kRoomProbe) : g_PrintLanguage.GetText(QuotationTexts::kDuctProbe),
                  ItemAt(at + 5), 1.0, false);
}
