#include "pricing/UnitCosting.h"

#include "data/CCatalogue.h"
#include "data/CDatabases.h"
#include "data/CatalogueSnapshot.h"
#include "data/CLanguage.h"
#include "data/ParamMaps.h"
#include "offer/COffer.h"
#include "platform/NumberUtil.h"
#include "pricing/EuroventClass.h"
#include "production/UnitPanelisation.h"
#include "pricing/ListPriceRules.h"
#include "pricing/PriceMultipliers.h"
#include "pricing/TransportPrice.h"
#include "pricing/UnitEcodesign.h"
#include "pricing/UnitPartPrices.h"
#include "pricing/UnitSoundLevels.h"
#include "sections/core/PartValueCodes.h"
#include "sections/fans/CVentMandata.h"

#include <optional>

namespace {
constexpr int kTextSectionNotValid = 168011;   // "section not valid"
constexpr int kTextStructureNotPriced = 168012;
constexpr int kTextPacking = 168004;
constexpr int kReturnAtEnd = 100;              // PosRipresa from which the return part sets the width
constexpr int kFan = 21;
constexpr int kElectricHeater = 5;
constexpr int kPlate = 22;
constexpr int kWheel = 23;
constexpr double kElectricHeaterCorrection = 5.0;
constexpr double kSecondsPerHour = 3600.0;
constexpr double kSquareMmPerSquareMetre = 1.0e6;

QString SectionLabel(const CBaseSect& section)
{
    const QString position = QString::number(section.GetPosition());
    QString label;
    label.reserve(position.size() + 1 + section.GetName().size());
    label.append(position).append(QLatin1Char(' ')).append(section.GetName());
    return label;
}
} // namespace

UnitPrice UnitCosting::Calc(std::vector<elemdistbase>& bom)
{
    // The catalogue and price look-ups of the whole costing read one state of each database.
    const CatalogueSnapshot snapshot(CDatabases::App());
    UnitPrice price;
    bom.clear();
    m_sectionHours = 0.0;
    // The sections read their dampers' grid prices through the unit while it is priced.
    const UnitPartPrices partPrices(m_unit);
    const IPartPrices* previous = m_unit.GetPartPrices();
    m_unit.SetPartPrices(&partPrices);
    PriceSections(price, bom);
    m_unit.SetPartPrices(previous);
    PriceStructure(price);
    // The weight runs the panelisation (modules, walls, frame, panel list) of a unit whose
    // sections were priced; when it fails the price is not valid, with the panelisation's reason.
    price.weight = m_unit.GetMeasures().CalcWeight(m_unit, [this, &price] {
        if (!price.error.isEmpty())
            return true;
        QString error;
        const bool panelised = UnitPanelisation(m_unit).RecalcStructure(true, error);
        if (!panelised)
            Fail(price, error);
        return panelised;
    });
    if (price.error.isEmpty())
        PriceOffer(price);
    CheckEcodesign(price);
    price.soundLevels = UnitSoundLevels::Calc(m_unit);
    if (m_unit.m_row.EUROVENT.value_or(0) != 0)
        price.euroventClass = EuroventClass::Evaluate(EuroventInputs()).euroventClass;
    price.total = price.error.isEmpty() ? price.total : Currency::Invalid();
    return price;
}

void UnitCosting::Fail(UnitPrice& price, const QString& reason)
{
    if (price.error.isEmpty())
        price.error = reason;
}

void UnitCosting::PriceSections(UnitPrice& price, std::vector<elemdistbase>& bom)
{
    price.sections.reserve(static_cast<size_t>(m_unit.GetSectionCount()));
    for (int i = 0; i < m_unit.GetSectionCount(); ++i) {
        CBaseSect& section = *m_unit.GetSectionAt(i);
        UnitPrice::Line line{SectionLabel(section), Currency::Invalid()};
        if (!section.IsValid()) {
            price.sections.push_back(line);
            Fail(price, line.label + QStringLiteral(": ") + g_Language.GetText(kTextSectionNotValid));
            continue;
        }
        line.price = section.CalcPrice();
        const std::optional<double> hours = section.SumAccessoryTotals();
        if (!hours)
            line.price = Currency::Invalid();
        if (line.price.IsInvalidPrice())
            Fail(price, line.label + QStringLiteral(": ") + section.GetPriceError());
        m_sectionHours += hours.value_or(0.0);
        Add(price, price.sections, line);
        for (const elemdistbase& own : section.BomRows()) {
            elemdistbase& row = bom.emplace_back(own);
            row.IDOfferRighe = m_unit.m_row.IDOfferRighe;
            row.IDSezione = section.GetKind();
        }
    }
}

void UnitCosting::PriceStructure(UnitPrice& price)
{
    const StructurePrices& structure = m_unit.GetStructurePrices();
    for (const infoCompStrut& component : structure.StructureComponents) {
        if (component.Qta <= 0.0)
            continue;
        const QString label = component.Descr.isEmpty() ? component.Codice : component.Descr;
        const Currency amount = component.Prezzo.IsInvalidPrice() ? Currency::Invalid()
                                                                  : MultiplyCurrency(component.Prezzo, component.Qta);
        if (amount.IsInvalidPrice())
            Fail(price, label + QStringLiteral(": ") + g_Language.GetText(kTextStructureNotPriced));
        Add(price, price.structure, {label, amount});
    }
    const UnitPrice::Line packing{g_Language.GetText(kTextPacking), structure.PackingPrice};
    if (packing.price.IsInvalidPrice())
        Fail(price, packing.label + QStringLiteral(": ") + g_Language.GetText(kTextStructureNotPriced));
    Add(price, price.structure, packing);
}

double UnitCosting::CasingMinutes() const
{
    double minutes = 0.0;
    for (const infoCompStrut& component : m_unit.GetStructurePrices().StructureComponents)
        if (component.Qta > 0.0)
            minutes += component.Qta * component.Tempi.Tempo1;
    return minutes;
}

void UnitCosting::PriceLabour(UnitPrice& price, const PriceMultipliers& factors) const
{
    const bool drainedFloors = m_unit.m_row.FONDIDRENANTI.value_or(0) != 0;
    price.labourHours = m_sectionHours + ListPriceRules::CasingHours(CasingMinutes(), 0.0, drainedFloors,
                                                                     GetParamNumber(QStringLiteral("EXTRATEMPOFONDO")));
    price.labour = MultiplyCurrency(CCatalogue::Instance().LabourPrice(), factors.labourFactor * price.labourHours);
    price.cost += price.labour;
}

void UnitCosting::PriceOffer(UnitPrice& price) const
{
    QString error;
    const std::optional<PriceMultipliers> factors = PriceMultipliers::Read(error);
    if (!factors) {
        Fail(price, error);
        return;
    }
    PriceLabour(price, *factors);
    price.multiplier = m_unit.m_row.IDMacchina < 0 ? ListPriceRules::kDefaultMultiplier : factors->multiplier;
    price.listPrice = ListPriceRules::RoundUpToTens(MultiplyCurrency(price.cost, price.multiplier));
    for (const przextra& extra : m_unit.m_aExtraPrices) {
        if (!extra.Prezzo.IsValid())
            Fail(price, QStringLiteral("the extra price \"%1\" is not a valid amount").arg(extra.Descr));
        price.extras += extra.Prezzo;
    }
    ApplyDiscountsAndCurrency(price);
    PriceTransport(price);
}

void UnitCosting::ApplyDiscountsAndCurrency(UnitPrice& price) const
{
    const COfferteRigheRowAccessor& row = m_unit.m_row;
    const double d1 = row.sconto;
    const double d2 = row.sconto1.value_or(0.0);
    const double d3 = row.sconto2.value_or(0.0);
    for (double d : {d1, d2, d3})
        if (const QString reason = ListPriceRules::DiscountError(d); !reason.isEmpty())
            Fail(price, reason);
    if (!price.error.isEmpty())
        return;
    price.netPrice = ListPriceRules::Discounted(price.listPrice + price.extras, d1, d2, d3);
    const int priceListCurrency = static_cast<int>(GetParamNumber(QStringLiteral("VALUTAPREZZI")));
    if (row.IDValuta == priceListCurrency) {
        price.total = price.netPrice;
    } else if (row.cambio > 0.0) {
        price.total = ListPriceRules::Converted(price.netPrice, row.cambio);
    } else {
        Fail(price, QStringLiteral("the exchange rate %1 of the offer's currency is not above 0").arg(row.cambio));
    }
}

void UnitCosting::PriceTransport(UnitPrice& price) const
{
    const COfferteRigheRowAccessor& row = m_unit.m_row;
    std::optional<TransportPrice::Rates> rates;
    QString error;
    if (!TransportPrice::Lookup(CDatabases::App().m_dbPrezzi, row.Trans.value_or(QString()), rates, error)) {
        Fail(price, error);
        return;
    }
    if (!rates)
        return;
    const double width = row.posRipresa >= kReturnAtEnd ? row.BASERIP : row.BASE;
    const double volume = TransportPrice::ShippingVolume(row.AltezzaMacchina, m_unit.m_dLength, width, row.Serie);
    price.transport = TransportPrice::Calc(volume, *rates);
}

void UnitCosting::CheckEcodesign(UnitPrice& price) const
{
    if (m_unit.m_row.ECO.value_or(0) == 0)
        return;
    const UnitEcodesign source(m_unit);
    EcodesignCheck& check = m_unit.GetEcodesign();
    price.ecodesignLevel = check.GetEcodesignLevel(m_unit.GetGeometry(), true, source);
    check.CheckSfpIntLimit(m_unit.GetGeometry(), source);
    price.sfpInt = check.SfpInt;
    price.sfpIntLimit = check.SfpIntLimit;
}

EuroventClass::Inputs UnitCosting::EuroventInputs() const
{
    const IUnitGeometry& geometry = m_unit.GetGeometry();
    EuroventClass::Inputs in;
    in.fixedCriterion = m_unit.m_row.TIPOEURO.value_or(0);
    in.temperature = m_unit.m_row.tempinvesterna;   // the winter design air the coils are rated for
    const bool hasReturn = geometry.GetLevelSplitIndex() != -1 || m_unit.GetPosRipresa() != -1;
    for (int i = 0; i < m_unit.GetSectionCount(); ++i) {
        CBaseSect& s = *m_unit.GetSectionAt(i);
        if (s.GetKind() == kElectricHeater)
            in.supply.heaterCorrection = in.exhaust.heaterCorrection = kElectricHeaterCorrection;
        if ((s.GetKind() == kPlate || s.GetKind() == kWheel || s.IsRecoveryCoil()) && in.recovery == 0.0) {
            in.recovery = s.GetRecoveryEfficiency(0);
            in.supply.recoveryDrop = in.exhaust.recoveryDrop = std::max(0.0, s.GetPressureDrop());
        }
        const auto* fan = s.GetKind() == kFan ? dynamic_cast<const CVentMandata*>(&s) : nullptr;
        if (!fan)
            continue;
        const int position = s.GetPosition();
        const bool supply = static_cast<int>(geometry.GetPartValue(PartValue::kPartNumber, position)) == 0;
        if (!supply && !hasReturn)
            continue;
        EuroventClass::Side& side = supply ? in.supply : in.exhaust;
        const double flow = static_cast<int>(geometry.GetPartValue(PartValue::kAirFlow, position));   // m³/h
        const double area = geometry.GetOuterHeight(position) * geometry.GetOuterWidth(position) / kSquareMmPerSquareMetre;
        side.velocity = area > 0.0 ? flow / area / kSecondsPerHour : 0.0;
        side.flow = flow / kSecondsPerHour;
        side.internalDrop = fan->GetInternalPressureDrop();
        side.fanPressure = std::trunc(fan->GetDutyPoint().SelectionPressure());
        side.fanPower = fan->GetPowers().totalInputPower;
        in.hasFan = true;
    }
    return in;
}

void UnitCosting::Add(UnitPrice& price, std::vector<UnitPrice::Line>& lines, const UnitPrice::Line& line)
{
    lines.push_back(line);
    if (!line.price.IsInvalidPrice())
        price.cost += line.price;
}

bool UnitCosting::PriceUnit(COffer& unit)
{
    std::vector<elemdistbase> bom;
    UnitPrice price = UnitCosting(unit).Calc(bom);
    return unit.SetCosting(std::move(price), std::move(bom));
}
