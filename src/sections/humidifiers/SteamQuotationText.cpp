#include "sections/humidifiers/SteamQuotationText.h"

#include "sections/humidifiers/CUmidifVapore.h"

namespace {

constexpr int kAntifreezeAccessory = 82;
constexpr int kAntifreezeValue = 221;
constexpr int kRoomProbe = 1;
constexpr int kDuctProbe = 2;
constexpr int kAluminiumLances = 1;
constexpr int kItemsAfterCabinets = 2;   // the head item, then the carpentry
const QString kListed = QStringLiteral("Listino");

QString TypeText(int type)
{
    switch (type) {
    case CUmidifVapore::kPrepared: return QStringLiteral("Predisposizione per umidificazione");
    case CUmidifVapore::kProducer: return QStringLiteral("Umidificazione con produttore");
    case CUmidifVapore::kMainsSteam: return QStringLiteral("Umidificazione a vapore di rete ULTIMATESAM");
    case CUmidifVapore::kCompressedAir: return QStringLiteral("Umidificazione ad aria compressa/acqua di rete");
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
        const int row = NewRow(QStringLiteral("Potenza assorbita"));
        m_grid.SetText(row, kPriceColumn,
                       QStringLiteral("%1 x %2 kw").arg(m_section.numUnita).arg(m_section.potenzaElettrica, 0, 'f', 2));
    }
    if (m_section.GetAccessoryValue(kAntifreezeAccessory) == kAntifreezeValue)
        PricedRow(QStringLiteral("Antigelo"), ItemAt(0), 1.0, false);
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
        m_grid.SetText(row, kListColumn, kListed);
    if (item)
        m_grid.SetText(row, kCodeColumn, item->CodArt);
}

void SteamQuotationText::CompressedAirRows()
{
    const CUmidifVapore& s = m_section;
    const priceInfo* supports = ItemOf(QStringLiteral("SUPPRAMPAH2O"));
    PricedRow(QStringLiteral("N° %1 supporti interni").arg(s.nUgelli), supports, supports ? supports->Qta : 0.0, false);
    PricedRow(QStringLiteral("Sonda di regolazione"), ItemOf(QStringLiteral("SONDAREGOLAZIONE")), 1.0, false);
    PricedRow(QStringLiteral("Sonda di limite"), ItemOf(QStringLiteral("SONDALIMITE")), 1.0, false);
    PricedRow(QStringLiteral("Cartuccia filtro acqua"), ItemOf(QStringLiteral("CARTUCCIAH2O")), 1.0, false);
    PricedRow(QStringLiteral("Contenitore cartuccia"), ItemOf(QStringLiteral("CARTUCCIAH2OCONTENITORE")), 1.0, false);
    PricedRow(QStringLiteral("Kit elettrovalvola"), ItemOf(QStringLiteral("KITELETT")), 1.0, false);
    Separator(m_grid.RowCount() - 1);
    const int items = static_cast<int>(s.PriceItems().Items().size());
    const int cabinets = items - 1 - kItemsAfterCabinets;
    QString text;
    if (s.nCabinet230 != 0)
        text += QStringLiteral("N° %1 Cabinet 230 l/h per acqua di rete").arg(s.nCabinet230);
    if (s.nCabinet60 != 0)
        text += QStringLiteral("N° %1 Cabinet 60 l/h per acqua di rete").arg(s.nCabinet60);
    PricedRow(text, ItemAt(cabinets), 1.0, false);
    double flow = s.portata;
    const double perHead = flow > 0.0 ? s.portataUgello : s.deltax / 1000.0 * s.AirMass() / 1.2;
    if (flow <= 0.0)
        flow = perHead;
    NewRow(QStringLiteral("Collettore in acciaio inox assemblato, lunghezza 1120 rnm, completo di n° %1 ugelli da %2 l/h cad.")
               .arg(s.nUgelli)
               .arg(perHead, 0, 'f', 2));
    const priceInfo* heads = ItemAt(cabinets + 1);
    PricedRow(QStringLiteral("Portata totale %1 kg/h").arg(flow - s.fattsic * flow / 100.0, 0, 'f', 2), heads,
              heads ? heads->Qta : 0.0, false);
}

void SteamQuotationText::MainsSteamRows()
{
    const CUmidifVapore& s = m_section;
    const QString lances = s.materialeLance == kAluminiumLances
                               ? QStringLiteral("ULTIMATESAM N° %1 lance L %2 in alluminio")
                               : QStringLiteral("ULTIMATESAM  N° %1 lance L %2 in inox");
    const QStringList codes = s.PriceCodes();
    const int first = codes.isEmpty() ? -1 : static_cast<int>(codes.size()) - 2;   // distributor, then cover kit
    const priceInfo* distributor = ItemAt(first);
    PricedRow(lances.arg(s.nLance).arg(s.lunghezzaLance), distributor, distributor ? distributor->Qta : 0.0, true);
    PricedRow(QStringLiteral("Kit Copertura centrale"), ItemAt(first + 1), 1.0, true);
}

void SteamQuotationText::ProducerRows()
{
    const CUmidifVapore& s = m_section;
    const priceInfo* producer = ItemOf(s.codiceProduttore);
    const int at = static_cast<int>(s.PriceCodes().indexOf(s.codiceProduttore));
    const QString text = QStringLiteral("Produttore %1 x %2 kg/h").arg(s.numUnita).arg(s.potenzaProduttore);
    PricedRow(text, producer, s.numUnita, true);
    m_grid.SetText(m_grid.RowCount() - 1, kRepeatColumn, text);
    const QString lances = s.materialeLance == kAluminiumLances ? QStringLiteral("N° %1 lance L %2 in alluminio")
                                                                : QStringLiteral("N° %1 lance L %2 in inox");
    const priceInfo* distributor = ItemAt(at + 1);
    PricedRow(lances.arg(s.nLanceProduttore).arg(s.lunghezzaLanceProduttore), distributor,
              distributor ? distributor->Qta : 0.0, true);
    if (s.marca == CUmidifVapore::kListBrand)
        PricedRow(QStringLiteral("Kit Copertura centrale"), ItemAt(at + 2), 1.0, true);
    const priceInfo* hose = ItemAt(at + 3);
    PricedRow(QStringLiteral("Tubo m %1").arg(s.lunghezzaTubo), hose, hose ? hose->Qta : 0.0, false);
    const priceInfo* condensate = ItemAt(at + 4);
    PricedRow(QStringLiteral("Tubo condensa m %1").arg(s.lunghezzaTubo), condensate, condensate ? condensate->Qta : 0.0,
              false);
    if (s.tipoControllo == kRoomProbe || s.tipoControllo == kDuctProbe)
        PricedRow(s.tipoControllo == kRoomProbe ? QStringLiteral("Sonda da ambiente") : QStringLiteral("Sonda da canale"),
                  ItemAt(at + 5), 1.0, false);
}
