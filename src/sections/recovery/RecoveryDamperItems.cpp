#include "sections/recovery/RecoveryDamperItems.h"

#include "data/CCatalogue.h"
#include "data/StartupTables.h"
#include "platform/NumberUtil.h"
#include "sections/core/IPartPrices.h"
#include "sections/recovery/CSerrandeSect.h"
#include "sections/recovery/RecoveryDamperCodes.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

namespace Codes = RecoveryDamperCodes;
using Damper = CRecuperatoreSect::Damper;

constexpr int kDamperPriceList = 0;
constexpr int kLouvrePriceList = 2;
constexpr size_t kRecirculationDiscount = 4;   // entries of the discount factors
constexpr size_t kLouvreDiscount = 5;
constexpr double kSmallControlArea = 0.5;      // m²
constexpr double kMediumControlArea = 1.2;     // m²
constexpr int kDamperBomKind = 27;

struct DamperTexts
{
    const char* fitted;     // the damper's quotation text
    const char* opening;    // the opening without a damper
    const char* joint;
    const char* louvre;
    const char* actuator;
    const char* manual;
    const char* screen;
};

const std::array<DamperTexts, CRecuperatoreSect::kDamperCount> kTexts{{
    {"Serranda aria esterna ", "Solo foro aria esterna ", "Giunto antivibrante per aria esterna",
     "Griglia parapioggia per aria esterna", "Servocomando aria esterna", "Comando manuale aria esterna",
     "Rete anti volatile  per aria esterna"},
    {"Serranda di ripresa ", "", "Giunto antivibrante per ripresa", "Griglia parapioggia per ripresa",
     "Servocomando ripresa", "Comando manuale ripresa", "Rete anti volatile  per ripresa"},
    {"Serranda di espulsione ", "Solo foro per espulsione ", "Giunto antivibrante per aria espulsa",
     "Griglia parapioggia per aria espulsa", "Servocomando aria espulsa", "Comando manuale aria espulsa",
     "Rete anti volatile  per aria espulsa"},
}};

QString CountAndSize(const PanelDivisionInfo& d) { return QStringLiteral("N°%1 %2").arg(d.m_nCount).arg(d.m_strText); }

double AtLeastOne(const PanelDivisionInfo& d) { return std::max(d.m_nCount, 1); }

} // namespace

QString RecoveryDamperItems::ManualControlCode(double area)
{
    if (area <= kSmallControlArea)
        return QStringLiteral("COMMANSER1");
    return area <= kMediumControlArea ? QStringLiteral("COMMANSER2") : QStringLiteral("COMMANSER3");
}

double RecoveryDamperItems::JointLength(const PanelDivisionInfo& damper)
{
    return 2.0 * (damper.m_dFirstSize + damper.m_dSecondSize) / 1000.0;
}

std::vector<RecoveryDamperLine> RecoveryDamperItems::Build()
{
    m_lines.clear();
    for (int i = 0; i < CRecuperatoreSect::kDamperCount; ++i)
        AddDamper(static_cast<Damper>(i));
    for (int i = 0; i < CRecuperatoreSect::kDamperCount; ++i)
        AddOptions(static_cast<Damper>(i));
    for (int i = 0; i < CRecuperatoreSect::kDamperCount; ++i)
        AddControl(static_cast<Damper>(i));
    return m_lines;
}

RecoveryDamperItems::Listed RecoveryDamperItems::FromPriceList(const QString& code)
{
    const PriceRow* row = CCatalogue::Instance().Prezzi().Seek(code);
    if (!row) {
        m_section.NotePriceProblem(QStringLiteral("price code \"%1\" is not in the price list").arg(code));
        return {Currency::Invalid(), QString()};
    }
    return {row->PREZZO, row->CODARTICOLO};
}

Currency RecoveryDamperItems::FromDamperGrid(int priceList, const PanelDivisionInfo& damper)
{
    const IPartPrices* prices = m_section.GetUnit() ? m_section.GetUnit()->GetPartPrices() : nullptr;
    QString reason = QStringLiteral("the damper price grids are not available");
    const Currency price = prices ? prices->GetDamperPrice(priceList, damper, damper.m_dFirstSize, damper.m_dSecondSize, reason)
                                  : Currency::Invalid();
    if (price.IsInvalidPrice())
        m_section.NotePriceProblem(QStringLiteral("damper %1: %2").arg(damper.m_strText, reason));
    return price;
}

void RecoveryDamperItems::AddItem(const QString& line, const Currency& price, double quantity, const QString& code,
                                  const QString& bomText)
{
    priceInfo item(price);
    item.Qta = quantity;
    item.CodArt = code;
    std::vector<priceInfo>& items = m_section.PriceItems().Items();
    items.push_back(item);
    m_section.AddBomRow(bomText, price, code, code, static_cast<int>(std::ceil(quantity)), kDamperBomKind);
    items.back().RigaDistinta = static_cast<short>(m_section.BomRows().size() - 1);
    m_lines.push_back({line, price.IsInvalidPrice() ? Currency::Invalid() : MultiplyCurrency(price, quantity), code});
}

QString RecoveryDamperItems::MaterialWord(const CSerrandeSect& damper) const
{
    if (damper.IsHeated())
        return QStringLiteral("RISCALDATA ZN/AL");
    static const std::array<const char*, 5> words{"ZINCATA", "ALLUMINIO", "ALLUMINIO PROF ALARE CON GUARNIZIONE",
                                                  "ZINCATA CON RUOTE", "ALLUMINIO CON RUOTE"};
    const IPartPrices* prices = m_section.GetUnit() ? m_section.GetUnit()->GetPartPrices() : nullptr;
    const int code = prices ? prices->GetDamperMaterial() : 0;
    return code >= 1 && code <= static_cast<int>(words.size()) ? QLatin1String(words[static_cast<size_t>(code - 1)])
                                                               : QString();
}

void RecoveryDamperItems::AddDamper(Damper which)
{
    const CSerrandeSect& damper = m_section.GetDamper(which);
    const PanelDivisionInfo& record = damper.Record();
    const DamperTexts& texts = kTexts[which];
    if (!damper.IsFitted()) {
        if (*texts.opening)
            m_lines.push_back({QLatin1String(texts.opening) + CountAndSize(record), std::nullopt, QString()});
        return;
    }
    if (record.m_nCount <= 0)
        return;
    const QString line = QLatin1String(texts.fitted) + CountAndSize(record);
    if (const int item = SameSizeItem(which); item >= 0) {
        JoinItem(item, line, record.m_nCount);
        return;
    }
    Currency price = FromDamperGrid(kDamperPriceList, record);
    if (which == CRecuperatoreSect::kRecirculationDamper && !price.IsInvalidPrice())
        price = MultiplyCurrency(price, 1.0 - g_adSconti[kRecirculationDiscount]);
    AddItem(line, price, record.m_nCount, QStringLiteral("SERRANDA"),
            QStringLiteral("SERRANDA %1 %2 mm").arg(MaterialWord(damper), record.m_strText));
    m_damperItems[which] = static_cast<int>(m_section.PriceItems().Items().size()) - 1;
}

int RecoveryDamperItems::SameSizeItem(Damper which) const
{
    if (which != CRecuperatoreSect::kExhaustDamper)
        return -1;
    const CSerrandeSect& exhaust = m_section.GetDamper(which);
    for (const Damper earlier : {CRecuperatoreSect::kOutdoorDamper, CRecuperatoreSect::kRecirculationDamper}) {
        const CSerrandeSect& other = m_section.GetDamper(earlier);
        if (m_damperItems[earlier] >= 0 && other.Record().m_strText == exhaust.Record().m_strText &&
            other.IsHeated() == exhaust.IsHeated())
            return m_damperItems[earlier];
    }
    return -1;
}

void RecoveryDamperItems::JoinItem(int item, const QString& line, int count)
{
    priceInfo& joined = m_section.PriceItems().Items()[static_cast<size_t>(item)];
    if (joined.RigaDistinta >= 0 && joined.Qta > 0.0) {
        // The row counts the dampers of all identical units: it grows in proportion.
        elemdistbase& row = m_section.BomRows()[static_cast<size_t>(joined.RigaDistinta)];
        row.Qta += row.Qta / joined.Qta * count;
    }
    joined.Qta += count;
    const Currency& price = joined.Prezzo;
    m_lines.push_back({line, price.IsInvalidPrice() ? Currency::Invalid() : MultiplyCurrency(price, count), joined.CodArt});
}

void RecoveryDamperItems::AddOptions(Damper which)
{
    const CSerrandeSect& damper = m_section.GetDamper(which);
    const PanelDivisionInfo& record = damper.Record();
    const DamperTexts& texts = kTexts[which];
    if (!damper.IsFitted() && which == CRecuperatoreSect::kRecirculationDamper)
        return;
    if (damper.Has(Codes::kJointAccessory, Codes::kJointFitted)) {
        const Listed joint = FromPriceList(QStringLiteral("GIUNTI"));
        AddItem(QLatin1String(texts.joint), joint.price, AtLeastOne(record) * JointLength(record), joint.code,
                QStringLiteral("GIUNTO ANTIVIBRANTE %1 MM").arg(record.m_strText));
    }
    if (damper.Has(Codes::kLouvreAccessory, Codes::kLouvreFitted)) {
        Currency price = FromDamperGrid(kLouvrePriceList, record);
        if (which != CRecuperatoreSect::kOutdoorDamper && !price.IsInvalidPrice())
            price = MultiplyCurrency(price, 1.0 - g_adSconti[kLouvreDiscount]);
        AddItem(QLatin1String(texts.louvre), price, AtLeastOne(record), QStringLiteral("GR00R"),
                QStringLiteral("GRIGLIA PARAPIOGGIA %1 MM").arg(record.m_strText));
    }
    if (damper.Has(Codes::kBirdScreenAccessory, Codes::kBirdScreenFitted)) {
        const Listed screen = FromPriceList(QStringLiteral("RETEANTIVOLATILIxSERRANDE"));
        const Currency perDamper = screen.price.IsInvalidPrice() ? screen.price
                                                                 : MultiplyCurrency(screen.price, damper.DamperArea());
        AddItem(QLatin1String(texts.screen), perDamper, AtLeastOne(record), screen.code,
                QStringLiteral("RETE ANTIVOLATILE %1 MM").arg(record.m_strText));
    }
}

void RecoveryDamperItems::AddControl(Damper which)
{
    const CSerrandeSect& damper = m_section.GetDamper(which);
    const PanelDivisionInfo& record = damper.Record();
    if (!damper.IsFitted() || record.m_nCount <= 0)
        return;
    const bool recirculation = which == CRecuperatoreSect::kRecirculationDamper;
    const bool actuator = recirculation ? damper.Has(Codes::kRecirculationControlAccessory, Codes::kRecirculationActuator)
                                        : damper.Has(Codes::kControlAccessory, Codes::kActuator);
    const DamperTexts& texts = kTexts[which];
    const QString code = actuator ? QStringLiteral("ACC01") : ManualControlCode(damper.DamperArea());
    const Listed control = FromPriceList(code);
    if (actuator) {
        // The actuator is priced with the unit's controls: the row shows its price, the section
        // carries no item for it.
        const std::optional<Currency> amount = control.price.IsInvalidPrice()
                                                   ? std::optional<Currency>()
                                                   : MultiplyCurrency(control.price, record.m_nCount);
        m_lines.push_back({QLatin1String(texts.actuator), amount, control.code});
        return;
    }
    AddItem(QLatin1String(texts.manual), control.price, record.m_nCount, control.code,
            QStringLiteral("%1 %2 MM").arg(code, record.m_strText));
}
