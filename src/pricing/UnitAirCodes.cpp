#include "pricing/UnitAirCodes.h"

#include "data/CLanguage.h"
#include "offer/COffer.h"
#include "pricing/EuroventClass.h"
#include "pricing/ReportValueRules.h"
#include "sections/core/PartValueCodes.h"
#include "sections/fans/CVentMandata.h"
#include "sections/recovery/CRecuperatoreSect.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int kTextVentilationUnit = 911101;
constexpr int kTextUnidirectional = 911102;
constexpr int kTextBidirectional = 911103;
constexpr int kTextOtherRecovery = 911108;
constexpr int kTextVariableSpeedDrive = 911106;
constexpr int kTextDriveToInstall = 911107;
constexpr int kTextEnergyClass = 17035;
constexpr int kTextNotApplicable = 65529;
constexpr int kTextCriterion3 = 90102;
constexpr int kTextCriterion1 = 90105;
constexpr int kTextCriterion2 = 90106;
constexpr int kTextAirRatio = 97113;
constexpr int kPlateRecovery = 22;
constexpr double kHalfUp = 0.5;   // the wheel's data-sheet figure is printed half a unit up
constexpr int kRotaryRecovery = 23;
constexpr int kBands = 8;
constexpr int kRadiatedBands = 1940;
constexpr int kRadiatedTotal = 2005;
constexpr size_t kOutletSpectrum = 4;   // the loudest fan's own outlet
constexpr double kSecondsPerHour = 3600.0;
constexpr double kMmPerM = 1000.0;
constexpr double kWattsPerKw = 1000.0;
constexpr double kPercent = 100.0;

QString Text(int id) { return g_PrintLanguage.GetText(id); }
QString Fixed(double value, int decimals) { return QString::number(value, 'f', decimals); }
QString Whole(double value) { return QString::number(static_cast<long long>(std::lround(value))); }

bool IsRecovery(const CBaseSect* section)
{
    return section && (section->GetKind() == kPlateRecovery || section->GetKind() == kRotaryRecovery);
}

// The fan's system efficiency q p / P as a fraction; 0 without power.
double SystemEfficiency(const CVentMandata& fan)
{
    const double power = fan.GetPowers().totalInputPower * kWattsPerKw;
    if (power <= 0.0)
        return 0.0;
    const FanDutyPoint duty = fan.GetDutyPoint();
    return duty.flow / kSecondsPerHour * duty.SelectionPressure() / power;
}
} // namespace

std::optional<QString> UnitAirCodes::Value(int code) const
{
    if (auto fan = FanValue(code))
        return fan;
    if (auto flow = FlowValue(code))
        return flow;
    if (auto recovery = RecoveryValue(code))
        return recovery;
    if (auto eurovent = EuroventValue(code))
        return eurovent;
    if (auto drive = DriveValue(code))
        return drive;
    return SoundValue(code);
}

// The kind of drive of the Ecodesign information: a variable speed drive when the fan's motor
// controls its speed itself, when an inverter is chosen or with the "AMblue" motor; otherwise one
// that is still to be installed.
std::optional<QString> UnitAirCodes::DriveValue(int code) const
{
    const auto drive = [](const CVentMandata* fan) {
        if (!fan)
            return QString();
        const FanMotorTechnology technology = fan->GetMotorTechnology();
        const FanMaker maker = fan->GetChosenFan() ? fan->GetChosenFan()->maker : fan->GetSettings().maker;
        if (technology.ControlsSpeed(maker) || fan->GetSettings().inverter || technology.amBlue)
            return Text(kTextVariableSpeedDrive);
        return Text(kTextDriveToInstall);
    };
    switch (code) {
    case 9112: return drive(m_supply);
    case 9113: return m_unit.HasReturnPart() ? drive(m_exhaust) : QString();
    default: return std::nullopt;
    }
}

std::optional<QString> UnitAirCodes::FanValue(int code) const
{
    const auto withFan = [&](bool returnSide, auto&& format) -> QString {
        const CVentMandata* fan = FanOf(returnSide);
        return fan && fan->GetChosenFan() ? format(*fan) : QString();
    };
    const auto external = [](const CVentMandata& fan) {
        const double pressure = fan.GetDutyPoint().usefulStatic;
        return pressure != 0.0 ? Fixed(pressure, 0) : QString();
    };
    const auto selection = [](const CVentMandata& fan) { return Fixed(fan.GetDutyPoint().SelectionPressure(), 0); };
    const auto internal = [](const CVentMandata& fan) { return Fixed(fan.GetDutyPoint().internalDrop, 0); };
    const auto rounded = [](const CVentMandata& fan) { return Whole(fan.GetDutyPoint().SelectionPressure()); };
    const auto percent = [](const CVentMandata& fan) { return Fixed(SystemEfficiency(fan) * kPercent, 1); };
    const auto fraction = [](const CVentMandata& fan) { return Fixed(SystemEfficiency(fan), 0); };
    switch (code) {
    case 11: return withFan(false, external);
    case 12: return withFan(true, external);
    case 3010: return withFan(false, rounded);
    case 3011: return withFan(true, rounded);
    case 3014: return withFan(false, selection);
    case 3015: return withFan(true, selection);
    case 9120: return withFan(false, internal);
    case 9121: return withFan(true, internal);
    case 9122: return withFan(false, percent);
    case 9123: return withFan(true, percent);
    case 9124: return withFan(false, fraction);
    case 9125: return withFan(true, fraction);
    default: return std::nullopt;
    }
}

double UnitAirCodes::Flow(bool returnSide) const
{
    const int position = returnSide ? PartValue::kReturnPartEnd : PartValue::kSupplyPart;
    return m_unit.GetGeometry().GetPartValue(PartValue::kAirFlow, position) / kSecondsPerHour;
}

std::optional<QString> UnitAirCodes::FlowValue(int code) const
{
    const bool withReturn = m_unit.HasReturnPart();
    switch (code) {
    case 9110: return Fixed(Flow(false), 2);
    case 9111: return withReturn ? Fixed(Flow(true), 2) : QString();
    case 91100: return Fixed(withReturn ? (Flow(false) + Flow(true)) / 2.0 : Flow(false), 2);
    case 9116: return Fixed(std::max(SupplyVelocity(), withReturn ? ExhaustVelocity() : 0.0), 2);
    case 9117: return withReturn ? Fixed(ExhaustVelocity(), 2) : QString();
    default: return std::nullopt;
    }
}

std::optional<QString> UnitAirCodes::RecoveryValue(int code) const
{
    EcodesignCheck probe;
    const auto bidirectional = [&] { return probe.IsBidirectional(m_unit.GetGeometry()); };
    const UnitPrice& price = m_unit.GetUnitPrice();
    switch (code) {
    case 9103: return Text(kTextVentilationUnit) + QLatin1Char(';') + Text(bidirectional() ? kTextBidirectional : kTextUnidirectional);
    case 9105:
        return price.sfpInt > 0.0 ? QStringLiteral("%1 / %2").arg(Fixed(price.sfpInt, 0), Fixed(price.sfpIntLimit, 0)) : QString();
    case 9106: {
        if (!bidirectional())
            return QStringLiteral("/");
        // The recovery at the level split names its own kind (plate, wheel).
        const CBaseSect* split = m_unit.GetSectionAt(m_unit.GetPosRipresa() - 1);
        return IsRecovery(split) ? split->GetStoredText() : Text(kTextOtherRecovery);
    }
    case 9109:
        // The wheel's figure of the data sheet (its supply face velocity) on a unit with a return part.
        if (!m_unit.HasReturnPart())
            return QString();
        for (int i = 0; i < m_unit.GetSectionCount(); ++i)
            if (const auto* recovery = dynamic_cast<const CRecuperatoreSect*>(m_unit.GetSectionAt(i));
                recovery && recovery->DataSheetFigure() > 0.0)
                return Fixed(recovery->DataSheetFigure() + kHalfUp, 1);
        return QString();
    case 3016:
        for (int i = 0; i < m_unit.GetSectionCount(); ++i)
            if (const auto* recovery = dynamic_cast<const CRecuperatoreSect*>(m_unit.GetSectionAt(i)); IsRecovery(recovery))
                return ReportValueRules::RecoveryClass(recovery->GetEcodesignEfficiency());
        return QStringLiteral("-");
    case 2056:
        if (m_unit.Row().EUROVENT.value_or(0) == 0)
            return QString();
        if (price.euroventClass < 0 || price.euroventClass >= EuroventClass::kNotApplicable)
            return Text(kTextEnergyClass) + Text(kTextNotApplicable);
        return Text(kTextEnergyClass) + QString::fromLatin1(EuroventClass::ClassText(price.euroventClass)).trimmed() +
               QStringLiteral(" / 2016");
    default: return std::nullopt;
    }
}

bool UnitAirCodes::IsCertified() const { return m_unit.Row().EUROVENT.value_or(0) != 0; }

// The face velocities the Eurovent evaluation read (a certified unit), else the unit's own.
double UnitAirCodes::SupplyVelocity() const
{
    return IsCertified() ? m_unit.GetUnitPrice().euroventSupplyVelocity : m_unit.GetVelgas();
}

double UnitAirCodes::ExhaustVelocity() const
{
    return IsCertified() ? m_unit.GetUnitPrice().euroventExhaustVelocity : m_unit.GetVelgasRip();
}

// The inputs and figures of the unit's Eurovent evaluation; empty for a unit not certified.
std::optional<QString> UnitAirCodes::EuroventValue(int code) const
{
    const UnitPrice& price = m_unit.GetUnitPrice();
    switch (code) {
    case 56: return IsCertified() && price.euroventTemperature ? Fixed(*price.euroventTemperature, 2) : QString();
    case 561:
        if (!IsCertified())
            return QString();
        return Text(price.euroventCriterion == 1 ? kTextCriterion1 : price.euroventCriterion == 2 ? kTextCriterion2
                                                                                                  : kTextCriterion3);
    case 3005:
        return IsCertified() ? QStringLiteral("%1: %2%").arg(Text(kTextAirRatio), Fixed(price.euroventAirRatio * kPercent, 1))
                             : QString();
    case 9159: return IsCertified() ? Fixed(price.euroventPowerRatio, 2) : QString();
    case 9169:
        return IsCertified() && price.euroventDesignPowerRatio ? Fixed(*price.euroventDesignPowerRatio, 2) : QString();
    case 189: return QString();   // the design-climate recovery's mark: no character is settled for it
    case 3012: return Fixed(price.euroventRecoveryAirRatio * kPercent, 1);
    default: return std::nullopt;
    }
}

// Codes 1940-1947 and 2005: what the fan outlet spectrum radiates through the supply part's face.
std::optional<QString> UnitAirCodes::SoundValue(int code) const
{
    if ((code < kRadiatedBands || code >= kRadiatedBands + kBands) && code != kRadiatedTotal)
        return std::nullopt;
    const COfferteRigheRowAccessor& row = m_unit.Row();
    const double faceArea = row.BASE / kMmPerM * (row.ALTEZZA / kMmPerM);
    const int band = code == kRadiatedTotal ? -1 : code - kRadiatedBands;
    const double level = m_unit.GetUnitPrice().soundLevels[kOutletSpectrum][static_cast<size_t>(band < 0 ? kBands : band)];
    if (level <= 0.0 || faceArea <= 0.0)
        return QString();
    return Whole(ReportValueRules::RadiatedLevel(level, band, faceArea));
}
