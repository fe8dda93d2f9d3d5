#include "pricing/UnitReportCodes.h"

#include "data/CDatabases.h"
#include "data/CLanguage.h"
#include "data/StartupTables.h"
#include "offer/COffer.h"
#include "pricing/CasingTextCodes.h"
#include "platform/NumberUtil.h"
#include "platform/Profile.h"
#include "sizing/ClimateTable.h"
#include "sizing/SizingInput.h"

#include <QDebug>
#include <QSet>

namespace {
constexpr int kTextPricesNet = 90770;
constexpr int kTextPricesDiscounted = 90775;
constexpr int kTextPriceNoteNet = 90777;
constexpr int kTextPriceNoteDiscounted = 90776;
constexpr int kTextSummaryNet = 91130;
constexpr int kTextSummaryDiscounted = 91135;
constexpr int kTextNoDrainRemark = 16205;
constexpr int kTextDrainRemark = 16206;
constexpr int kTextNoTransport = 167890;
constexpr int kTextItalianTerms = 167880;
constexpr int kTextExtraPrices = 102370;
constexpr int kTextOfferNumber = 90000;
constexpr int kTextOrderNumber = 90001;
constexpr int kTextChart = 91150;
constexpr int kTextReturnPart = 93190;
constexpr int kTextReturnHeading = 103900;
constexpr int kTextEurovent = 168412;
constexpr int kTextDesignLocation = 95664;
constexpr int kTextNonResidential = 911112;
constexpr int kTextNonResidential2016 = 911113;
constexpr int kTextNonResidential2018 = 911114;
constexpr int kTextUnidirectional = 34007;
constexpr int kTextResidential = 148086;
constexpr int kDrainAccessory = 78;        // the accessory whose value 606 asks for the drain remark
constexpr int kDrainRemarkValue = 606;
constexpr int kEcodesign2018 = 2;
// J/(kg K) x K: the gas constant of dry air at 20 °C; the pressure over it is the air density.
constexpr double kAirDensityDivisor = 84134.05;
const QString kNoTransportTrans = QStringLiteral("Nessuno");
const QString kItalian = QStringLiteral("Italiano");
const QString kNone = QStringLiteral("//");

QString Text(int id) { return g_PrintLanguage.GetText(id); }
QString Fixed(double value, int decimals) { return QString::number(value, 'f', decimals); }

// Kinds with a drain tray: coils, humidifiers and heat recoveries.
bool HasDrainTray(int kind)
{
    static const QSet<int> kinds{1, 3, 29, 15, 17, 18, 19, 22, 23};
    return kinds.contains(kind);
}
// The print text of unit application `application` of [APPLICAZIONI UTA]; empty when unknown.
QString ApplicationText(int application)
{
    for (const infoutype& type : g_aInfoUType)
        if (type.IDTIPO == application)
            return Text(type.IDDESCRSTAMPA);
    return QString();
}
} // namespace

std::optional<QString> UnitReportCodes::Value(int code) const
{
    if (auto terms = TermsValue(code))
        return terms;
    if (auto climate = ClimateValue(code))
        return climate;
    return ApplicationValue(code);
}

bool UnitReportCodes::HasDiscount() const
{
    const COfferteRigheRowAccessor& row = m_unit.Row();
    return row.sconto + row.sconto1.value_or(0.0) + row.sconto2.value_or(0.0) > 0.0;
}

bool UnitReportCodes::HasDrainRemark() const
{
    for (int i = 0; i < m_unit.GetSectionCount(); ++i)
        if (m_unit.GetSectionAt(i)->GetAccessoryValue(kDrainAccessory) == kDrainRemarkValue)
            return true;
    return false;
}

// The climate switched off (-99) or never read from the place (-1) gives no design location.
bool UnitReportCodes::HasDesignLocation() const
{
    const double dryBulb = m_unit.Row().TEMPDRYSUM.value_or(SizingInput::kClimateOff);
    return dryBulb != SizingInput::kClimateOff && dryBulb != SizingInput::kClimateNotRead;
}

bool UnitReportCodes::IsItalianPrint() const
{
    return g_PrintLanguage.LanguageName() == kItalian &&
           Profile::App().GetProfileString(QStringLiteral("Options"), QStringLiteral("Language"), kItalian) == kItalian;
}

bool UnitReportCodes::HasExtraDampers() const
{
    for (int i = 0; i < m_unit.GetSectionCount(); ++i)
        if (m_unit.GetSectionAt(i)->HasExtraDampers())
            return true;
    return false;
}

QString UnitReportCodes::DrainTrayMaterial() const
{
    for (int i = 0; i < m_unit.GetSectionCount(); ++i) {
        if (!HasDrainTray(m_unit.GetSectionAt(i)->GetKind()))
            continue;
        switch (m_unit.Row().matBacinella.value_or(0)) {
        case 1: return Text(166050);
        case 2: return Text(166060);
        case 3: return Text(166070);
        default: return kNone;
        }
    }
    return kNone;
}

std::optional<QString> UnitReportCodes::TermsValue(int code) const
{
    const COfferteRigheRowAccessor& row = m_unit.Row();
    const bool prices = m_options.printPrices;
    switch (code) {
    case 3:
        return Profile::App().GetProfileString(QStringLiteral("Options"), QStringLiteral("UserName"), QString()) +
               QStringLiteral(" - ") +
               Profile::App().GetProfileString(QStringLiteral("Options"), QStringLiteral("UserEMail"), QString());
    case 28:
        return row.Note.value_or(QString()) + QStringLiteral(" - ") + Text(HasDrainRemark() ? kTextDrainRemark : kTextNoDrainRemark);
    case 27080: return Text(HasDrainRemark() ? kTextDrainRemark : kTextNoDrainRemark);
    case 33:
    case 511: return prices ? Text(HasDiscount() ? kTextPricesDiscounted : kTextPricesNet) : QString();
    case 5111: return prices ? Text(HasDiscount() ? kTextPriceNoteDiscounted : kTextPriceNoteNet) : QString();
    case 2900: return Text(HasDiscount() ? kTextSummaryDiscounted : kTextSummaryNet);
    case 34: {
        if (!IsItalianPrint())
            return QString();
        const QString trans = row.Trans.value_or(kNoTransportTrans);
        if (trans == kNoTransportTrans)
            return Text(kTextNoTransport);
        // The transport price the costing computed: printing never recomputes or stores it.
        return QStringLiteral("%1 %2 - %3").arg(m_options.currencySymbol, FormatCurrency(m_unit.GetUnitPrice().transport), trans);
    }
    case 300: return m_unit.m_aExtraPrices.empty() ? QString() : Text(kTextExtraPrices);
    case 332: return Profile::App().GetProfileString(QStringLiteral("Settings"), QStringLiteral("Version"), QString());
    case 341: return IsItalianPrint() ? Text(kTextItalianTerms) : QString();
    case 400: return HasExtraDampers() ? CasingTextCodes::DamperMaterial(row, Text) : kNone;
    case 401: return DrainTrayMaterial();
    case 701: return m_unit.Header().Oper;
    case 702: return Profile::App().GetProfileString(QStringLiteral("Options"), QStringLiteral("AGENZIADESCR"), QString());
    case 1000: return Text(row.NComm.value_or(QString()).trimmed().isEmpty() ? kTextOfferNumber : kTextOrderNumber);
    case 9102: return m_unit.GetPosRipresa() <= 99 ? row.Sigla : row.siglaRip;
    case 9128: return QStringLiteral(" 1700 ");
    case 9218: return QStringLiteral("0.00");
    case 9129: return m_unit.HasReturnPart() ? QStringLiteral("/") : QString();
    case 91150: return m_options.printMollier ? Text(kTextChart) : QString();
    case 93190: return m_unit.HasReturnPart() ? Text(kTextReturnPart) : QString();
    case 103900: return m_unit.HasReturnPart() ? Text(kTextReturnHeading) : QString();
    case 168412: return row.EUROVENT.value_or(0) != 0 ? Text(kTextEurovent) : QString();
    default: return std::nullopt;
    }
}

// "country - place" of the climate table entry the unit's design climate was read from; empty
// (logged) when the entry cannot be read.
QString UnitReportCodes::DesignLocation() const
{
    QString error;
    const std::optional<ClimateRow> row =
        ClimateTable(CDatabases::App().m_dbMacchine).Row(static_cast<int>(m_unit.Row().COUNTRY.value_or(-1.0)), error);
    if (!row) {
        qWarning().noquote() << "printed offer: no design location" << error;
        return QString();
    }
    return QStringLiteral("%1 - %2").arg(row->country, row->place);
}

std::optional<QString> UnitReportCodes::ClimateValue(int code) const
{
    const COfferteRigheRowAccessor& row = m_unit.Row();
    const bool located = HasDesignLocation();
    const auto located1 = [&](const std::optional<double>& value) {
        return located ? Fixed(value.value_or(0.0), 1) : QString();
    };
    switch (code) {
    case 55: return Fixed(row.Altitudine.value_or(0.0), 0);
    case 5555: return Fixed(m_unit.GetPressure() / kAirDensityDivisor, 3);
    case 5711: return located1(row.TEMPDRYSUM);
    case 5712: return located1(row.TEMPDEWSUM);
    case 5713: return located1(row.TEMPWETSUM);
    case 5714: return located1(row.TEMPWDry);
    case 95664: return located ? Text(kTextDesignLocation) : QString();
    case 264017: return located ? QStringLiteral("\u00B0C") : QString();
    case 95665: return located ? DesignLocation() : QString();
    default: break;
    }
    if ((code >= 264011 && code <= 264016) || code == 264018)
        return located ? Text(code) : QString();
    return std::nullopt;
}

std::optional<QString> UnitReportCodes::ApplicationValue(int code) const
{
    const bool eco = m_unit.Row().ECO.value_or(0) != 0;
    const int application = m_unit.Row().TIPOUTA.value_or(0);
    const int level = m_unit.GetUnitPrice().ecodesignLevel;
    switch (code) {
    case 911111:
    case 911112:
    case 911115: return QString();
    case 911113:
        if (eco)
            return Text(level == kEcodesign2018 ? kTextNonResidential : kTextNonResidential2016);
        return application > 1 ? Text(kTextUnidirectional) : QString();
    case 911114:
    case 911117: return !eco && application > 1 ? ApplicationText(application) : QString();
    case 911116: return level == kEcodesign2018 ? Text(kTextNonResidential2018) : QString();
    case 911118: return !eco && application == 1 ? Text(kTextResidential) : QString();
    default: return std::nullopt;
    }
}
