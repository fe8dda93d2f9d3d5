#include "sections/recovery/RecoveryDamperItems.h"

#include "data/CCatalogue.h"
#include "data/CLanguage.h"
#include "data/StartupTables.h"
#include "platform/NumberUtil.h"
#include "sections/core/IPartPrices.h"
#include "sections/core/IUnitGeometry.h"
#include "sections/recovery/CSerrandeSect.h"
#include "sections/recovery/RecoveryDamperCodes.h"
#include "sections/recovery/RecoveryPriceSlots.h"
#include "sections/recovery/RecoveryTextIds.h"
#include "sections/misc/DamperMaterial.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

namespace Codes = RecoveryDamperCodes;
namespace Slots = RecoveryPriceSlots;
using Damper = CRecuperatoreSect::Damper;

constexpr int kDamperPriceList = 0;
constexpr int kLouvrePriceList = 2;
constexpr size_t kRecirculationDiscount = 4;   // entries of the discount factors
constexpr size_t kLouvreDiscount = 5;
constexpr double kSmallControlArea = 0.5;      // m²
constexpr double kMediumControlArea = 1.2;     // m²
constexpr int kDamperBomKind = 27;
constexpr int kSmallSizeClassBelow = 8;   // unit size numbers
constexpr int kLargeSizeClassAbove = 14;

// The print-language texts of one damper's quotation rows (RecoveryTextIds); 0: the damper has
// no such row.
struct DamperTexts
{
    int fitted;     // the damper
    int opening;    // the opening without a damper
    int joint;
    int louvre;
    int actuator;
    int manual;
    int screen;
};

const std::array<DamperTexts, CRecuperatoreSect::kDamperCount> kTexts{{
    {RecoveryTextIds::kTextOutdoorDamperRow, RecoveryTextIds::kTextOutdoorOpeningRow, RecoveryTextIds::kTextOutdoorJointRow,
     RecoveryTextIds::kTextOutdoorLouvreRow, RecoveryTextIds::kTextOutdoorActuatorRow,
     RecoveryTextIds::kTextOutdoorManualRow, RecoveryTextIds::kTextOutdoorScreenRow},
    {RecoveryTextIds::kTextRecirculationDamperRow, 0, RecoveryTextIds::kTextRecirculationJointRow,
     RecoveryTextIds::kTextRecirculationLouvreRow, RecoveryTextIds::kTextRecirculationActuatorRow,
     RecoveryTextIds::kTextRecirculationManualRow, RecoveryTextIds::kTextRecirculationScreenRow},
    {RecoveryTextIds::kTextExhaustDamperRow, RecoveryTextIds::kTextExhaustOpeningRow, RecoveryTextIds::kTextExhaustJointRow,
     RecoveryTextIds::kTextExhaustLouvreRow, RecoveryTextIds::kTextExhaustActuatorRow,
     RecoveryTextIds::kTextExhaustManualRow, RecoveryTextIds::kTextExhaustScreenRow},
}};

QString Text(int textId) { return g_PrintLanguage.GetText(textId); }

QString CountAndSize(const PanelDivisionInfo& d) { return QStringLiteral("N°%1 %2").arg(d.m_nCount).arg(d.m_strText); }

double AtLeastOne(const PanelDivisionInfo& d) { return std::max(d.m_nCount, 1); }

int ControlSlot(const QString& code)
{
    if (code == QLatin1String("COMMANSER1"))
        return Slots::kSmallControl;
    return code == QLatin1String("COMMANSER2") ? Slots::kMediumControl : Slots::kLargeControl;
}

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

QString RecoveryDamperItems::SizeClassCode(int size)
{
    if (size < kSmallSizeClassBelow)
        return QStringLiteral("ACC05A");
    return size <= kLargeSizeClassAbove ? QStringLiteral("ACC05B") : QStringLiteral("ACC05C");
}

std::vector<RecoveryDamperLine> RecoveryDamperItems::Build()
{
    m_lines.clear();
    m_screenSize.clear();
    if (const IUnitGeometry* geometry = m_section.GetUnitGeometry())
        SetUnchargedItem(Slots::kSizeClassAccessory, SizeClassCode(geometry->GetSizeIndex(m_section.GetPosition())));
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

void RecoveryDamperItems::SetUnchargedItem(int slot, const QString& code)
{
    // Not charged: a code the price list lacks leaves the item at price 0.
    priceInfo& item = m_section.PriceItems().Items()[static_cast<size_t>(slot)];
    if (const PriceRow* row = CCatalogue::Instance().Prezzi().Seek(code)) {
        item.Prezzo = row->PREZZO;
        item.CodArt = row->CODARTICOLO;
    }
}

void RecoveryDamperItems::AddItem(int slot, const QString& line, const Currency& price, double quantity,
                                  const QString& code, const QString& bomText, const QString& bomCode)
{
    std::vector<priceInfo>& items = m_section.PriceItems().Items();
    if (slot >= 0 && items[static_cast<size_t>(slot)].Qta > 0.0) {
        JoinItem(slot, line, quantity);
        return;
    }
    if (slot < 0) {
        slot = static_cast<int>(items.size());
        items.emplace_back();
    }
    priceInfo& item = items[static_cast<size_t>(slot)];
    item.Prezzo = price;
    item.Qta = quantity;
    item.CodArt = code;
    m_section.AddBomRow(bomText, price, bomCode.isEmpty() ? code : bomCode, code, static_cast<int>(std::ceil(quantity)),
                        kDamperBomKind);
    item.RigaDistinta = static_cast<short>(m_section.BomRows().size() - 1);
    m_lines.push_back({line, price.IsInvalidPrice() ? Currency::Invalid() : MultiplyCurrency(price, quantity), code});
}

DamperMaterial RecoveryDamperItems::MaterialOf(Damper which) const
{
    const CSerrandeSect& damper = m_section.GetDamper(which);
    const IPartPrices* prices = m_section.GetUnit() ? m_section.GetUnit()->GetPartPrices() : nullptr;
    // The recirculation damper is never made in the heated material.
    const bool heated = damper.IsHeated() && which != CRecuperatoreSect::kRecirculationDamper;
    return DamperMaterial::Of(prices ? prices->GetDamperMaterial() : 0,
                              heated ? DamperMaterial::kHeatedDamperType : CSerrandeSect::kPlainDamperType);
}

void RecoveryDamperItems::AddDamper(Damper which)
{
    const CSerrandeSect& damper = m_section.GetDamper(which);
    const PanelDivisionInfo& record = damper.Record();
    const DamperTexts& texts = kTexts[which];
    if (!damper.IsFitted()) {
        if (texts.opening != 0)
            m_lines.push_back({Text(texts.opening) + CountAndSize(record), std::nullopt, QString()});
        return;
    }
    if (record.m_nCount <= 0)
        return;
    const QString line = Text(texts.fitted) + CountAndSize(record);
    if (const int item = SameSizeItem(which); item >= 0) {
        JoinItem(item, line, record.m_nCount);
        return;
    }
    Currency price = FromDamperGrid(kDamperPriceList, record);
    if (which == CRecuperatoreSect::kRecirculationDamper && !price.IsInvalidPrice())
        price = MultiplyCurrency(price, 1.0 - g_adSconti[kRecirculationDiscount]);
    QString code;
    QString louvreCode;
    m_section.MakeVariantCode(code, louvreCode, record.m_strText, record);
    const DamperMaterial material = MaterialOf(which);
    AddItem(Slots::kOutdoorDamper + which, line, price, record.m_nCount, code,
            QStringLiteral("SERRANDA %1 %2 mm").arg(QLatin1String(material.blade), record.m_strText),
            QLatin1String(material.code));
}

int RecoveryDamperItems::SameSizeItem(Damper which) const
{
    if (which != CRecuperatoreSect::kExhaustDamper)
        return -1;
    const CSerrandeSect& exhaust = m_section.GetDamper(which);
    const std::vector<priceInfo>& items = m_section.PriceItems().Items();
    for (const Damper earlier : {CRecuperatoreSect::kOutdoorDamper, CRecuperatoreSect::kRecirculationDamper}) {
        const CSerrandeSect& other = m_section.GetDamper(earlier);
        const int slot = Slots::kOutdoorDamper + earlier;
        if (items[static_cast<size_t>(slot)].Qta > 0.0 && other.Record().m_strText == exhaust.Record().m_strText &&
            other.IsHeated() == exhaust.IsHeated())
            return slot;
    }
    return -1;
}

void RecoveryDamperItems::JoinItem(int item, const QString& line, double quantity)
{
    priceInfo& joined = m_section.PriceItems().Items()[static_cast<size_t>(item)];
    if (joined.RigaDistinta >= 0 && joined.Qta > 0.0) {
        // The row counts the dampers of all identical units: it grows in proportion.
        elemdistbase& row = m_section.BomRows()[static_cast<size_t>(joined.RigaDistinta)];
        row.Qta += row.Qta / joined.Qta * quantity;
    }
    joined.Qta += quantity;
    const Currency& price = joined.Prezzo;
    m_lines.push_back({line, price.IsInvalidPrice() ? Currency::Invalid() : MultiplyCurrency(price, quantity), joined.CodArt});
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
        AddItem(Slots::kJoint, Text(texts.joint), joint.price, AtLeastOne(record) * JointLength(record), joint.code,
                QStringLiteral("GIUNTO ANTIVIBRANTE %1 MM").arg(record.m_strText));
    }
    if (damper.Has(Codes::kLouvreAccessory, Codes::kLouvreFitted)) {
        Currency price = FromDamperGrid(kLouvrePriceList, record);
        if (!price.IsInvalidPrice())
            price = MultiplyCurrency(price, 1.0 - g_adSconti[kLouvreDiscount]);
        AddItem(LouvreSlot(which), Text(texts.louvre), price, AtLeastOne(record), QStringLiteral("GR00R"),
                QStringLiteral("GRIGLIA PARAPIOGGIA %1 MM").arg(record.m_strText));
    }
    if (damper.Has(Codes::kBirdScreenAccessory, Codes::kBirdScreenFitted)) {
        const Listed screen = FromPriceList(QStringLiteral("RETEANTIVOLATILIxSERRANDE"));
        const Currency perDamper = screen.price.IsInvalidPrice() ? screen.price
                                                                 : MultiplyCurrency(screen.price, damper.DamperArea());
        const int slot = BirdScreenSlot(record);
        if (slot == Slots::kBirdScreen)
            m_screenSize = record.m_strText;
        AddItem(slot, Text(texts.screen), perDamper, AtLeastOne(record), screen.code,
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
        m_lines.push_back({Text(texts.actuator), amount, control.code});
        SetUnchargedItem(Slots::kActuator, code);
        return;
    }
    AddItem(ControlSlot(code), Text(texts.manual), control.price, record.m_nCount, control.code,
            QStringLiteral("%1 %2 MM").arg(code, record.m_strText));
}

int RecoveryDamperItems::LouvreSlot(Damper which) const
{
    const QString& size = m_section.GetDamper(which).Record().m_strText;
    if (which == CRecuperatoreSect::kOutdoorDamper || size == m_section.GetDamper(CRecuperatoreSect::kOutdoorDamper).Record().m_strText)
        return Slots::kOutdoorLouvre;
    return Slots::kOutdoorLouvre + which;
}

int RecoveryDamperItems::BirdScreenSlot(const PanelDivisionInfo& damper) const
{
    const priceInfo& fixed = m_section.PriceItems().Items()[static_cast<size_t>(Slots::kBirdScreen)];
    return fixed.Qta <= 0.0 || damper.m_strText == m_screenSize ? Slots::kBirdScreen : -1;
}
