/*
 * Turns the value codes, picture names and chart cells of a report template into text, picture
 * files and drawings for one unit of an offer. A code enters through Value, is offered to the
 * helper code tables in turn, and what they leave is split by number range among the methods for
 * offer, summary, sound, section, price, Ecodesign and unit data. Results depend on state that
 * must be in place before a cell is filled: the modules, the current section, line and line price,
 * and the summary list with its current row. A value that does not exist gives an empty string, so
 * its cell stays blank, while an unknown code is also logged.
 */
#include "pricing/OfferReportValues.h"

#include "data/CDatabases.h"
#include "data/CLanguage.h"
#include "makers/CMakerEngines.h"
#include "offer/COffer.h"
#include "platform/NumberUtil.h"
#include "platform/charts/FanChartCell.h"
#include "platform/charts/PolylineCell.h"
#include "pricing/AccessoryCountCodes.h"
#include "pricing/PrintedText.h"
#include "pricing/CasingTextCodes.h"
#include "pricing/EuroventClass.h"
#include "pricing/ListPriceRules.h"
#include "pricing/ModuleReportCodes.h"
#include "pricing/ReportValueRules.h"
#include "pricing/SettingReportCodes.h"
#include "pricing/UnitAirCodes.h"
#include "pricing/UnitEcodesign.h"
#include "pricing/UnitReportCodes.h"
#include "sections/core/PartValueCodes.h"
#include "sections/core/SectionKind.h"
#include "sections/core/SeriesConstants.h"
#include "sections/fans/CVentMandata.h"
#include "sections/fans/FanChartBuilder.h"
#include "sizing/MollierChartCell.h"

#include <QDebug>
#include <algorithm>
#include <cmath>

namespace {
// The section kind that Fan searches for. A section with this number is still cast to
// CVentMandata, and a failed cast gives null.
constexpr int kFanKind = 21;
constexpr int kTextUnits = 90080;            // "(V1)" units
constexpr int kTextEuroventUnits = 90081;    // "(V1)" Eurovent certified units
constexpr int kTextVatExcluded = 102570;
constexpr int kTextEcodesignMet = 168413;
constexpr int kTextEcodesignNotMet = 168414;
constexpr int kTextNoSupplyFan = 168480;
constexpr int kTextNoExhaustFan = 168481;
constexpr int kTextRecoveryBelowMinimum = 168482;
constexpr int kTextSfpIntAboveLimit = 168483;
constexpr double kSecondsPerHour = 3600.0;
// EcodesignValue scales fan power by this 1000 when it works out the SFP.
constexpr double kMmPerM = 1000.0;
const QString kPictureSuffix = QStringLiteral(".svg");   // the demo pictures are drawings

QString Number(double value, int decimals) { return QString::number(value, 'f', decimals); }
// lround takes halves away from zero, so 2.5 prints as "3". There is no thousands separator.
QString Whole(double value) { return QString::number(static_cast<long long>(std::lround(value))); }
// Zero stands for "not known" in the figures printed through here, so 0 and negative values leave
// the cell blank instead of showing "0".
QString Positive(double value, int decimals) { return value > 0.0 ? Number(value, decimals) : QString(); }
} // namespace

// The sale prices are worked out once, here, from the unit's price and extra prices, so the unit
// has to be priced before this object is built. The totals, by contrast, are read from the unit at
// each request.
OfferReportValues::OfferReportValues(const COffer& unit, Options options)
    : m_unit(unit), m_options(std::move(options)), m_sale(SalePrices::Of(unit.GetUnitPrice(), unit.m_aExtraPrices))
{
}

QString OfferReportValues::Text(int id) const { return g_PrintLanguage.GetText(id); }

// Keeps the pointer and does not copy the list, so the vector must live as long as summary cells
// are being filled. `current` picks the record for the row cells. The totals ignore it, and an
// index outside the list just leaves the row cells blank.
void OfferReportValues::SetSummaries(const std::vector<cip1>* summaries, int current)
{
    m_summaries = summaries;
    m_currentSummary = current;
}

QString OfferReportValues::Value(int code, const QString& cellText) const { return PrintedText::Value(CodeValue(code, cellText)); }

// The cell text plays no part in choosing a value; only the code does.
QString OfferReportValues::CodeValue(int code, const QString&) const
{
    const auto text = [](int id) { return g_PrintLanguage.GetText(id); };
    // The first table that knows the code wins and the search ends there, even if its answer is an
    // empty string: an optional holding an empty string still counts as an answer. If two tables
    // claim the same code, the order of these calls decides which one prints.
    if (std::optional<QString> module =
            ModuleReportCodes(m_modules, m_currentModule, m_unit.GetBaseFrameExtraHeight()).Value(code))
        return *module;
    if (std::optional<QString> casing = CasingTextCodes::Value(m_unit.Row(), code, text))
        return *casing;
    if (std::optional<QString> unit = UnitReportCodes(m_unit, {m_options.printPrices, m_options.printMollier,
                                                               m_options.currencySymbol}).Value(code))
        return *unit;
    if (std::optional<QString> air = UnitAirCodes(m_unit, Fan(false), Fan(true)).Value(code))
        return *air;
    if (std::optional<QString> count = AccessoryCountCodes(Sections()).Value(code))
        return *count;
    if (std::optional<QString> setting = SettingReportCodes(CDatabases::App().m_dbLanguage).Value(code))
        return *setting;
    QString out;
    // The order of the ranges matters, since the tests overlap. This first one takes every low
    // code, known or not, and OfferValue logs the unknown ones. The test for 3000 and above is
    // open-ended, so a new range up there must be tested before it. UnitValue gets the rest.
    if (code <= kValueOfferReference + 1 || code == kValueDesignation)
        out = OfferValue(code);
    else if ((code >= kValueSummaryReference && code <= kValueSummaryAmount) || code == kValueSummaryTransport)
        out = SummaryValue(code);
    else if (code >= kValueSoundBands && code < kValueSoundTotals + kSpectra)
        out = SoundValue(code);
    else if (code >= kValueSectionTitle && code <= kValueCasingPrice)
        out = SectionValue(code);
    else if (code == kValueUnitPrice || code == kValueOptionPrice)
        out = PriceValue(code);
    else if (code >= 3000)
        out = EcodesignValue(code);
    else
        out = UnitValue(code);
    return out;
}

QString OfferReportValues::OfferValue(int code) const
{
    switch (code) {
    case kValueOrderNumber: {
        // An absent or blank order number falls back to the PROGRS of the offer header. The trim
        // is only for the test; a number that is present prints as stored.
        const QString order = m_unit.Row().NComm.value_or(QString());
        return order.trimmed().isEmpty() ? m_unit.Header().PROGRS : order;
    }
    case kValueOfferDate:
        return m_unit.Header().DataOfferta.isValid() ? m_unit.Header().DataOfferta.toString(QStringLiteral("dd-MM-yyyy"))
                                                     : QString();
    case kValueAttention: return m_unit.Header().Attenzione;
    case kValueUnitReference: return m_unit.Row().Riferimento;
    case kValueOfferReference: return m_unit.Header().Riferimento;
    case kValueCustomer: return m_unit.Header().Cliente;
    case kValueDesignation: {
        const int count = m_unit.Row().NMACCHINE;
        const QString units = Text(m_unit.Row().EUROVENT.value_or(0) != 0 ? kTextEuroventUnits : kTextUnits);
        // The text has a "(V1)" mark for the number of machines: with 3 machines, "(V1) units"
        // becomes "3 units", followed by a space and the designation. The replacement works on a
        // copy because replace changes the string in place.
        return QString(units).replace(QStringLiteral("(V1)"), QString::number(count)) + QLatin1Char(' ') + Designation();
    }
    default: break;
    }
    // A code in a template that nothing here knows leaves a blank cell and a line in the log; it
    // does not stop the print.
    qWarning("printed offer: unknown value code %d in a report template", code);
    return QString();
}

// The designation of the part the unit is named after, completed by the panel thickness. The
// unit's own Sigla stays as it is: printing never changes the unit.
QString OfferReportValues::Designation() const
{
    // A negative return position means there is no return section to take the name from, so the
    // supply side's Sigla is used.
    const QString& sigla = m_unit.GetPosRipresa() < 0 ? m_unit.Row().Sigla : m_unit.Row().siglaRip;
    return ReportValueRules::CompleteDesignation(
        sigla, QString::number(SeriesConstants::PanelThickness(m_unit.Row().SpessorePannelli)));
}

double OfferReportValues::FaceVelocity(bool returnSide) const
{
    return returnSide ? m_unit.GetVelgasRip() : m_unit.GetVelgas();
}

// Whether the unit is built on two lines: upper-deck sections, a return part joined otherwise
// than at a three-damper mixing box, or its parts stacked.
bool OfferReportValues::HasUpperLine() const
{
    // The section at the return position may be null, so the kind is read only after the null
    // test. A kMixingBox3 there does not by itself make a second line, but an upper deck or a
    // stacked unit does, whatever the junction is.
    const CBaseSect* junction = m_unit.GetSectionAt(m_unit.GetPosRipresa());
    return m_unit.GetGeometry().HasUpperDeck() || m_unit.GetGeometry().IsStacked() ||
           (junction && junction->GetKind() != kMixingBox3);
}

// The unit's length; on two lines the lower line's: its modules with their frame profiles.
double OfferReportValues::LowerLineLength() const
{
    if (!HasUpperLine())
        return m_unit.GetLength();
    double length = 0.0;
    for (const PrintedModule& module : m_modules) {
        // Upper-line modules and technical compartments do not add to the lower line. Lower
        // modules of 1200 and 900 with an upper one of 1000 give 2100.
        if (!module.upperLine && !module.techCompartment)
            length += module.length;
    }
    return length;
}

// The lower line's height: the supply part's outer height and its two panels, at most the unit's.
double OfferReportValues::LowerLineHeight() const
{
    const double line = m_unit.GetGeometry().GetOuterHeight(PartValue::kSupplyPart) +
                        SeriesConstants::DoublePanelThickness(m_unit.Row().SpessorePannelli);
    // The cap keeps the printed height within that of the whole unit: an outer height of 1000 with
    // 100 for the two panels makes 1100, but a unit 1050 high prints 1050.
    return std::min(line, m_unit.Row().AltezzaMacchina);
}

QString OfferReportValues::UnitValue(int code) const
{
    const UnitGeometry& geometry = m_unit.GetGeometry();
    switch (code) {
    case kValueSupplyFlow: return Whole(geometry.GetPartValue(PartValue::kAirFlow, PartValue::kSupplyPart));
    case kValueReturnFlow:
        // The return flow is read at the end of the return part; a unit without one gets a blank
        // cell, not a zero.
        return m_unit.HasReturnPart() ? Whole(geometry.GetPartValue(PartValue::kAirFlow, PartValue::kReturnPartEnd))
                                      : QString();
    case kValueLength: return QLatin1Char(' ') + FormatMinDecimals(2, LowerLineLength());
    case kValueWidth: return Whole(geometry.GetFrameWidth(PartValue::kSupplyPart));
    case kValueHeight:
        // Prints the two heights side by side and not their sum, for example "1100 + 120" for the
        // lower line and the base frame.
        return QStringLiteral("%1 + %2").arg(Whole(LowerLineHeight())).arg(m_unit.GetBaseFrameHeight());
    case kValueWeight: return Positive(m_unit.GetUnitPrice().weight, 0);
    case kValueValidity: return m_unit.Row().Validita;
    case kValueTransport: return m_unit.Row().Trasporto;
    case kValueDelivery: return m_unit.Row().Consegna;
    case kValuePayment: return m_unit.Row().Pagamento;
    case kValueSupplyVelocity: return Positive(FaceVelocity(false), 2);
    case kValueReturnVelocity: return m_unit.HasReturnPart() ? Positive(FaceVelocity(true), 2) : QString();
    default: break;
    }
    qWarning("printed offer: unknown value code %d in a report template", code);
    return QString();
}

QString OfferReportValues::Money(const Currency& amount) const
{
    return m_options.currencySymbol + QLatin1Char(' ') + FormatCurrency(amount);
}

QString OfferReportValues::PriceValue(int code) const
{
    if (!m_options.printPrices)
        return QString();
    const COfferteRigheRowAccessor& row = m_unit.Row();
    if (code == kValueUnitPrice) {
        const Currency& total = m_unit.GetUnitPrice().total;
        // An invalid total means the unit has no usable price, so nothing is printed, not even the
        // VAT note.
        return total.IsInvalidPrice() ? QString() : Money(total) + QLatin1Char(' ') + Text(kTextVatExcluded);
    }
    // A certified unit has no option to offer: no line rather than an option at nothing.
    const int price = ReportValueRules::OptionPrice(row.IDMacchina, row.EUROVENT.value_or(0) != 0);
    // Zero or less means there is no option to offer, and the whole line stays blank.
    if (price <= 0)
        return QString();
    // The option's list price takes the same three row discounts as are stored for the unit; an
    // absent second or third discount counts as 0.
    const Currency discounted = ListPriceRules::Discounted(Currency(price, 0), row.sconto, row.sconto1.value_or(0.0), row.sconto2.value_or(0.0));
    return QStringLiteral("~ ") + Money(discounted) + QLatin1Char(' ') + Text(kTextVatExcluded);
}

// Packs what the price summary needs into one record, so its rows can be printed without going
// back to the unit. SummaryValue reads the same fields back, so a change of meaning here must be
// made there too. Prezzo is the price of one machine and Prezzo2 the transport; the quantity is
// multiplied in later.
cip1 OfferReportValues::Summary() const
{
    cip1 record;
    record.Descrizione = m_unit.Row().Riferimento;
    record.Testo2 = Designation();
    record.Quantita = m_unit.Row().NMACCHINE;
    record.Prezzo = m_unit.GetUnitPrice().total;
    record.IDValuta = m_unit.Row().IDValuta;
    record.Num9 = m_unit.Row().POSMACCHINA;
    record.Prezzo2 = m_unit.GetUnitPrice().transport;
    return record;
}

QString OfferReportValues::SummaryValue(int code) const
{
    if (!m_summaries)
        return QString();
    // The totals run over the whole list and are answered before the row index is checked, so they
    // print even when no row is current.
    if (code == kValueTotalQuantity || code == kValueTotalPrice) {
        int quantity = 0;
        Currency total(0, 0);
        for (const cip1& record : *m_summaries) {
            quantity += record.Quantita;
            // A unit without a valid price still counts in the quantity but adds nothing to the
            // total: 2 machines at 1000 and 1 unpriced give quantity 3 and total 2000.
            if (!record.Prezzo.IsInvalidPrice())
                total += MultiplyCurrency(record.Prezzo, record.Quantita);
        }
        if (code == kValueTotalQuantity)
            return QString::number(quantity);
        return m_options.printPrices ? Money(total) : QString();
    }
    if (m_currentSummary < 0 || m_currentSummary >= static_cast<int>(m_summaries->size()))
        return QString();
    const cip1& record = (*m_summaries)[static_cast<size_t>(m_currentSummary)];
    // Applies to the price cells of this row. The transport cell looks only at the print option,
    // so it can appear beside a blank price.
    const bool priced = m_options.printPrices && !record.Prezzo.IsInvalidPrice();
    switch (code) {
    case kValueSummaryReference: return record.Descrizione;
    case kValueSummaryDesignation: return record.Testo2;
    case kValueSummaryQuantity: return QString::number(record.Quantita);
    case kValueSummaryPrice: return priced ? Money(record.Prezzo) : QString();
    // The record holds the unit price after its three discounts already: taking them off
    // again would print a price below the offered one.
    case kValueSummaryNetPrice: return priced ? QStringLiteral("\u20AC ") + FormatCurrency(record.Prezzo) : QString();
    case kValueSummaryTransport: return m_options.printPrices ? Money(record.Prezzo2) : QString();
    // Price times quantity, without the transport: 2 machines at 1500 give 3000.
    case kValueSummaryAmount: return priced ? Money(MultiplyCurrency(record.Prezzo, record.Quantita)) : QString();
    default: return QString();
    }
}

QString OfferReportValues::SoundValue(int code) const
{
    const auto& levels = m_unit.GetUnitPrice().soundLevels;
    double value = 0.0;
    if (code >= kValueSoundTotals) {
        // Each spectrum's row holds its kBands octave bands first and the total right after them,
        // at index kBands.
        value = levels[static_cast<size_t>(code - kValueSoundTotals)][kBands];
    } else {
        const int index = code - kValueSoundBands;
        // Codes between the last band and the first total belong to no value; without this test
        // they would index past the last spectrum.
        if (index >= kSpectra * kBands)
            return QString();
        // Band codes run spectrum by spectrum: index 2 is the third band of the first spectrum,
        // and index kBands + 2 the third band of the second.
        value = levels[static_cast<size_t>(index / kBands)][static_cast<size_t>(index % kBands)];
    }
    return value > 0.0 ? Whole(value) : QString();
}

int OfferReportValues::IdValuta() const { return m_unit.Row().IDValuta; }

std::vector<const CBaseSect*> OfferReportValues::Sections() const
{
    std::vector<const CBaseSect*> sections;
    for (int i = 0; i < m_unit.GetSectionCount(); ++i)
        sections.push_back(m_unit.GetSectionAt(i));
    return sections;
}

// Returns the first fan section on the asked side, in section order, or null when there is none.
// Further fans on the same side are not looked at, so callers get one fan per side and must test
// for null.
const CVentMandata* OfferReportValues::Fan(bool returnSide) const
{
    const UnitGeometry& geometry = m_unit.GetGeometry();
    for (int i = 0; i < m_unit.GetSectionCount(); ++i) {
        const CBaseSect* section = m_unit.GetSectionAt(i);
        if (section->GetKind() != kFanKind)
            continue;
        // Part number 0 is the supply side; any other number counts as return.
        const bool onReturn = static_cast<int>(geometry.GetPartValue(PartValue::kPartNumber, section->GetPosition())) != 0;
        if (onReturn == returnSide)
            return dynamic_cast<const CVentMandata*>(section);
    }
    return nullptr;
}

QString OfferReportValues::PowerClass(bool returnSide) const
{
    const CVentMandata* fan = Fan(returnSide);
    if (!fan || !fan->GetChosenFan())
        return QString();
    const FanDutyPoint duty = fan->GetDutyPoint();
    // The duty flow is per hour and the class needs it per second: 7200 becomes 2.
    return ReportValueRules::FanPowerClass(fan->GetPowers().totalInputPower, duty.SelectionPressure(),
                                           duty.flow / kSecondsPerHour);
}

QString OfferReportValues::EcodesignValue(int code) const
{
    const UnitPrice& price = m_unit.GetUnitPrice();
    const CVentMandata* supply = Fan(false);
    const CVentMandata* exhaust = Fan(true);
    // Specific fan power: input power times 1000 over the flow per second. A power of 2.0 at a
    // flow of 7200 gives 2.0 * 1000 / (7200 / 3600) = 1000. A missing fan or a flow of zero gives
    // 0, which avoids the division and later prints as blank, both as figure and as category.
    const auto sfp = [](const CVentMandata* fan) {
        if (!fan || fan->GetDutyPoint().flow <= 0.0)
            return 0.0;
        return fan->GetPowers().totalInputPower * kMmPerM / (fan->GetDutyPoint().flow / kSecondsPerHour);
    };
    const auto category = [](double value) {
        return value > 0.0 ? QStringLiteral("SFP%1").arg(UnitEcodesign::SfpCategory(value)) : QString();
    };
    switch (code) {
    case kValueEuroventClass:
        return price.euroventClass < 0 ? QString() : QString::fromLatin1(EuroventClass::ClassText(price.euroventClass));
    case kValueSfpSupplyCategory: return category(sfp(supply));
    case kValueSfpExhaustCategory: return category(sfp(exhaust));
    case kValueSupplyVelocityClass: return ReportValueRules::VelocityClass(FaceVelocity(false));
    case kValueReturnVelocityClass:
        return m_unit.HasReturnPart() ? ReportValueRules::VelocityClass(FaceVelocity(true)) : QString();
    case kValueSupplyPowerClass: return PowerClass(false);
    case kValueReturnPowerClass: return PowerClass(true);
    case kValueEcodesignVerdict:
        // The level has three states: negative for no verdict, which prints nothing, 0 for not met
        // and positive for met.
        return price.ecodesignLevel < 0 ? QString() : Text(price.ecodesignLevel > 0 ? kTextEcodesignMet : kTextEcodesignNotMet);
    case kValueSfpInt: return SfpIntText(supply, exhaust);
    case kValueRecoveryEfficiency: return Positive(m_unit.GetEcodesign().RecoveryEfficiency, 1);
    case kValueSupplyFanPower: return supply ? Positive(supply->GetPowers().totalInputPower, 2) : QString();
    case kValueReturnFanPower: return exhaust ? Positive(exhaust->GetPowers().totalInputPower, 2) : QString();
    case kValueSupplyFanPressure: return supply ? Positive(supply->GetDutyPoint().SelectionPressure(), 0) : QString();
    case kValueReturnFanPressure: return exhaust ? Positive(exhaust->GetDutyPoint().SelectionPressure(), 0) : QString();
    case kValueSupplySfp: return Positive(sfp(supply), 0);
    case kValueReturnSfp: return Positive(sfp(exhaust), 0);
    default: break;
    }
    qWarning("printed offer: unknown value code %d in a report template", code);
    return QString();
}

// SFPint against its limit, with the reason of a verdict against the unit; or, where SFPint
// cannot be computed, why not.
QString OfferReportValues::SfpIntText(const CVentMandata* supply, const CVentMandata* exhaust) const
{
    const UnitPrice& price = m_unit.GetUnitPrice();
    if (price.ecodesignLevel < 0)
        return QString();
    // A positive SFPint prints with its limit, for example "900 / 800", and the reason follows
    // when it is above the limit. The comparison uses the unrounded values, so two figures that
    // print alike can still carry the reason. A limit of 0 counts as no limit, so no reason is
    // added.
    if (price.sfpInt > 0.0) {
        const QString figures = QStringLiteral("%1 / %2").arg(Whole(price.sfpInt), Whole(price.sfpIntLimit));
        return price.sfpIntLimit > 0.0 && price.sfpInt > price.sfpIntLimit
                   ? figures + QStringLiteral(" - ") + Text(kTextSfpIntAboveLimit) : figures;
    }
    // Reached only when there is no SFPint to show. The supply fan is tested first, so a unit
    // lacking both fans names only the supply one.
    if (!supply || !supply->GetChosenFan())
        return Text(kTextNoSupplyFan);
    if (!exhaust || !exhaust->GetChosenFan())
        return Text(kTextNoExhaustFan);
    // With both fans chosen and still no SFPint, a verdict of not met is put down to the heat
    // recovery.
    return price.ecodesignLevel == 0 ? Text(kTextRecoveryBelowMinimum) : QString();
}

QString OfferReportValues::SectionValue(int code) const
{
    // The line text, line price and casing price belong to no section, so they are answered before
    // the test for a current one. Moved below it, they would go blank whenever no section is set.
    if (code == kValueSectionLine)
        return m_line;
    const auto sale = [this](const Currency& amount) {
        return m_options.printPrices && !amount.IsInvalidPrice() ? Money(amount) : QString();
    };
    if (code == kValueLinePrice)
        return sale(m_linePrice);
    if (code == kValueCasingPrice)
        return sale(m_sale.Casing());
    if (!m_section)
        return QString();
    if (code == kValueSectionTitle)
        return QStringLiteral("%1 - %2").arg(m_section->GetPosition()).arg(m_section->GetStoredText());
    // A section can be printed without its price, as with a heat recovery that shows in several
    // modules but is priced in one.
    if (!m_sectionPriced)
        return QString();
    // Sale prices are stored by the section's index in the unit, so the current section is found
    // by comparing pointers. A section that is not one of this unit's gets no price.
    for (int i = 0; i < m_unit.GetSectionCount(); ++i)
        if (m_unit.GetSectionAt(i) == m_section)
            return sale(m_sale.Section(static_cast<size_t>(i)));
    return QString();
}

QString OfferReportValues::PictureFile(const QString& cellText, const QString& name) const
{
    const bool certified = m_unit.Row().EUROVENT.value_or(0) != 0;
    const int euroventClass = m_unit.GetUnitPrice().euroventClass;
    QString picture = name;
    // The cell text, matched with case, tells which pictures depend on the unit; others keep the
    // name they came with. The class picture is named after the class text, so a file with exactly
    // that trimmed name must exist. An uncertified unit, or a class outside the range below
    // kNotApplicable, gets an empty name.
    if (cellText.contains(QLatin1String("Energia")))
        picture = certified && euroventClass >= 0 && euroventClass < EuroventClass::kNotApplicable
                      ? QString::fromLatin1(EuroventClass::ClassText(euroventClass)).trimmed() + kPictureSuffix
                      : QString();
    else if (cellText.contains(QLatin1String("eurovent")))
        picture = certified ? QStringLiteral("EuroVent") + kPictureSuffix : QString();
    else if (cellText.contains(QLatin1String("eco.bmp")))
        picture = (m_unit.GetUnitPrice().ecodesignLevel > 0 ? QStringLiteral("logoerp") : QStringLiteral("logonoerp")) +
                  kPictureSuffix;
    return ReportValueSource::PictureFile(cellText, picture);
}

ReportValueSource::ChartCell OfferReportValues::Chart(ChartKind kind, int number) const
{
    switch (kind) {
    case ChartKind::Mollier: return MollierChartCell::Of(DesignStatePoints());
    case ChartKind::SoundSpectrum: return SoundSpectrum(number);
    // Fan curves leave the switch because they need the current section. With no section, one that
    // is not a fan, or a fan not yet chosen, the cast or the test below returns an empty cell.
    case ChartKind::FanCurves: break;
    }
    const auto* fan = dynamic_cast<const CVentMandata*>(m_section);
    if (!fan || !fan->GetChosenFan())
        return {};
    const FanCandidate& chosen = *fan->GetChosenFan();
    // The curves are built for the air density of the duty point, not for a fixed one.
    return FanChartCell::Of(FanChartBuilder::Build(FanChartBuilder::FindModel(CMakerEngines::App(), chosen), chosen,
                                                   fan->GetDutyPoint().Density()));
}

PointList OfferReportValues::DesignStatePoints() const
{
    // The lines of the unit's last air treatment; before one, its design states.
    if (!m_unit.GetTreatmentPoints().empty())
        return m_unit.GetTreatmentPoints();
    const auto point = [](const DesignAirState& state, bool winter, bool penUp) {
        return pnt{state.dTemp, state.dHumidity, winter, penUp, QString()};
    };
    PointList points;
    // Winter comes first, then summer. Each path starts at the outdoor state with the pen up, so
    // no line joins the end of winter to the start of summer.
    for (const bool winter : {true, false}) {
        const DesignAirState outdoor = winter ? m_unit.GetWinterOutdoor() : m_unit.GetSummerOutdoor();
        const DesignAirState& mixture = winter ? m_unit.GetWinterMixture() : m_unit.GetSummerMixture();
        const DesignAirState& outlet = winter ? m_unit.GetWinterOutlet() : m_unit.GetSummerOutlet();
        points.push_back(point(outdoor, winter, true));
        points.push_back(point(mixture, winter, false));
        // An outlet with both temperature and humidity at 0 counts as not set. Drawing it would
        // pull the line to the chart's origin; the path then ends at the mixture.
        if (outlet.dTemp != 0.0 || outlet.dHumidity != 0.0)
            points.push_back(point(outlet, winter, false));
    }
    return points;
}

ReportValueSource::ChartCell OfferReportValues::SoundSpectrum(int number) const
{
    // Spectra are numbered from 1 in the template and from 0 in the array, so number 1 reads row
    // 0.
    if (number < 1 || number > kSpectra)
        return {};
    const auto& group = m_unit.GetUnitPrice().soundLevels[static_cast<size_t>(number - 1)];
    if (std::none_of(group.begin(), group.begin() + kBands, [](double band) { return band > 0.0; }))
        return {};   // no fan on that side, or no sound data for it
    // Only the bands are drawn; the total stored after them would otherwise show up as one more
    // band.
    return PolylineCell::Spectrum(std::vector<double>(group.begin(), group.begin() + kBands));
}
