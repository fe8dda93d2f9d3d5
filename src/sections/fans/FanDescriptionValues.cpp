#include "sections/fans/FanDescriptionValues.h"
#include "sections/fans/PlugFanCatalogue.h"

#include "data/CLanguage.h"
#include "makers/fans/ErpEfficiency.h"
#include "platform/NumberUtil.h"
#include "sections/core/ISectionUnit.h"
#include "sections/core/SectionKind.h"
#include "sections/fans/CVentMandata.h"
#include "sections/fans/FanDescriptionTextIds.h"
#include "sections/fans/FanDriveAccessories.h"
#include "sections/fans/FanSwitchgearPrice.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using namespace FanDescriptionTextIds;
using namespace FanDriveAccessories;

constexpr int kForwardCurvedType = 146;
constexpr int kAirfoilType = 437;
constexpr int kInsulationAccessory = 62, kExtraInsulationValue = 170;
constexpr int kDoorAccessory = 245, kDoubleDoorValue = 663;
constexpr int kTerminalAccessory = 285, kOutsideTerminalValue = 776;
constexpr int kMotorKindAccessory = 270, kHighEfficiencyValue = 726, kHighEfficiencyValue2 = 728;
constexpr double kSmallIsolatorBelow = 7.5;   // kW
constexpr int kCoolingKinds[] = {SectionKind::kEvaporatingCoil, SectionKind::kCoolingCoil, SectionKind::kRecoveryCoil};
constexpr int kTwoSpeedMark = -99;            // the ErP year of a fan on a two-speed motor (no tier)
const QString kBlank = QStringLiteral(" ");

QString T(int id) { return g_PrintLanguage.GetText(id); }
QString Whole(double v) { return QString::number(static_cast<long long>(std::llround(v))); }
QString Cut(double v) { return QString::number(static_cast<long long>(v)); }
QString Fixed(double v, int decimals) { return QString::number(v, 'f', decimals); }

// What the codes read of the section, once per call.
struct Facts
{
    const CVentMandata& s;
    const FanCandidate* fan;
    FanDutyPoint duty;
    FanMotorTechnology motor;
    bool plug, special, rating, eco;

    int Acc(int accessory) const { return s.GetAccessoryValue(accessory); }
    bool NoInverter() const { return !PowerColumn(Acc(kInverterAccessory)).has_value(); }
    bool EcOrPm() const { return motor.ec || motor.permanentMagnet; }
    // The speed-control factor of the motor: the inverse of the Regulation's part-load
    // compensation factor for its input power.
    double SpeedControlFactor() const
    {
        const double input = s.GetPowers().inputPower;
        return input > 0.0 ? 1.0 / ErpEfficiency::CompensationFactor(input) : 0.0;
    }
    // "n x " before a per-fan figure of a fan wall.
    QString Count(int fans) const { return fans > 1 ? QStringLiteral("%1 x ").arg(fans) : QString(); }
};

std::optional<QString> Caption(const Facts& f, int code)
{
    switch (code) {
    case 0: return T(kTextSection);
    case 5: return T(kTextAbsorbedPower);
    case 11: case 20: return T(f.s.IsReturnFan() ? kTextReturn : kTextSupply);
    case 29: return T(kTextSupplyCaption);
    case 295: return T(kTextSoundCaption);
    case 557: return kBlank;
    case 199: return f.rating || f.eco ? T(kTextEnergyRating) + kBlank + T(kTextEnergyRatingBy) : T(kTextNoEnergyRating);
    case 62: return f.Acc(kInsulationAccessory) == kExtraInsulationValue ? T(kTextExtraInsulation) : kBlank;
    case 99: return f.Acc(kDoorAccessory) == kDoubleDoorValue ? T(kTextDoubleDoor) : kBlank;
    case 456: return f.Acc(kTerminalAccessory) == kOutsideTerminalValue ? T(kTextOutsideTerminalBox) : kBlank;
    case 99252: return f.rating ? T(kTextRatedSection) : QString();
    case 99250: {
        const ISectionUnit* unit = f.s.GetUnit();
        for (int i = 0; unit && i < unit->GetSectionCount(); ++i)
            if (const CBaseSect* other = unit->GetSectionAt(i))
                if (std::find(std::begin(kCoolingKinds), std::end(kCoolingKinds), other->GetKind()) != std::end(kCoolingKinds))
                    return T(kTextDrainPan);
        return T(kTextNoDrainPan);
    }
    default: return std::nullopt;
    }
}

std::optional<QString> Duty(const Facts& f, int code)
{
    const FanSectionSettings& set = f.s.GetSettings();
    switch (code) {
    case 1: return Fixed(f.duty.flow, 0);
    case 2: return set.extraPressure >= 1.0 ? QStringLiteral("%1+%2").arg(Cut(set.usefulStatic), Cut(set.extraPressure))
                                            : Cut(set.usefulStatic);
    case 3: return Cut(f.duty.internalDrop);
    case 91: {
        const int running = f.s.GetRunningFans();
        if (set.fanCount <= 1)
            return Fixed(f.duty.flow, 0);
        return QStringLiteral("%1 x %2").arg(running).arg(Fixed(RoundTo(2, f.duty.flow / running), 0));
    }
    case 558: return set.standby > 0 ? T(kTextStandbyFan) + (set.standby > 1 ? QStringLiteral(" Num: 2") : QString()) : kBlank;
    default: return std::nullopt;
    }
}

QString FanType(const Facts& f)
{
    switch (f.s.GetFanType()) {
    case kForwardCurvedType: return T(kTextForwardCurved);
    case kAirfoilType: return T(kTextAirfoil);
    case FanDutyPoint::kPlugFan: return T(kTextPlugFan);
    default: break;
    }
    return T(kTextBackwardCurved) + QStringLiteral("-") + T(f.fan->beltDriven ? kTextBeltDrive : kTextDirectDrive);
}

std::optional<QString> FanFigures(const Facts& f, int code)
{
    const FanCandidate& fan = *f.fan;
    const FanSectionSettings& set = f.s.GetSettings();
    if (code >= 30 && code <= 37)
        return Whole(fan.octavesOutlet[static_cast<size_t>(code - 30)]);
    if (code >= 300 && code <= 370 && code % 10 == 0)
        return Whole(fan.octavesInlet[static_cast<size_t>(code / 10 - 30)]);
    switch (code) {
    case 4: return Cut(fan.totalPressure);
    case 6: return f.Count(set.fanCount > 1 ? f.s.GetRunningFans() : 1) + FormatMinDecimals(2, fan.shaftPower);
    case 9: {
        // The fans the section holds: a wall's, or a single fan with its stand-by twin ("2 x ").
        const QString name = f.plug || fan.maker == FanMaker::Gebhardt || fan.article.isEmpty() ? fan.designation : fan.article;
        return f.Count(f.s.GetInstalledFans()) + name.trimmed();
    }
    case 114: case 115: case 116: {
        // The speed-control signal of a fan that takes one, 0 to 10 V.
        constexpr double kMaxSignal = 10.0;
        const bool controlled = fan.maker == FanMaker::EbmPapst || f.EcOrPm();
        if (!controlled || fan.tipSpeed <= 0.0 || fan.tipSpeed > kMaxSignal)
            return kBlank;
        return code == 114 ? QStringLiteral("V") : code == 115 ? Fixed(fan.tipSpeed, 1) : T(kTextControlSignal);
    }
    case 10: return FanType(f);
    case 12: return Cut(fan.speed);
    case 13: return Whole(fan.dynamicPressure);
    case 18: return f.plug ? kBlank : QString::number(fan.outletHeight);
    case 101: {
        // The two dampers of a stand-by pair are as high as the fan (its impeller when unknown).
        const int side = fan.height >= 1 ? fan.height : fan.diameter;
        return set.standby > 0 ? QString(T(kTextStandbyDampers)).replace(QStringLiteral("(V1)"), QStringLiteral("2x%1x%1").arg(side))
                               : kBlank;
    }
    case 61: return Whole(fan.lwaOutlet);
    case 110:
        return Fixed(RoundTo(1, f.plug ? fan.staticEfficiency : fan.TotalEfficiency()), 1);
    case 111: return f.plug ? Fixed(fan.nozzlePressure, 0) : kBlank;
    case 112: return f.plug ? Fixed(fan.kFactor, 0) : kBlank;
    case 113: return f.plug ? QStringLiteral("Pa") : kBlank;
    case 181: return f.plug ? kBlank : T(kTextOutletHeight);
    case 182: return f.plug ? kBlank : QStringLiteral("mm");
    case 100: return f.plug ? T(kTextNozzle) : kBlank;
    case 103: return f.plug ? kBlank : T(kTextBeltDriveLine);
    case 93153: case 93154: return f.plug ? T(code) : kBlank;
    default: return std::nullopt;
    }
}

// The supply of the motor: the third maker's own text from its catalogue row; EC and
// permanent-magnet motors 230 V single-phase or 400 V three-phase by the maker's phases;
// catalogue motors of one speed 230-400 V up to 5.5 kW, 400-690 V above; other motors 400 V.
QString Supply(const Facts& f)
{
    constexpr double kStarDeltaUpTo = 5.5;   // kW
    constexpr int kLastSingleSpeedType = 2;
    if (f.fan->maker == FanMaker::EbmPapst) {
        const std::optional<PlugFanRow> row = PlugFanCatalogue::ByCode(f.fan->article.trimmed());
        return row ? row->supplyText : QString();
    }
    constexpr double kSinglePhase = 1.0;
    if (f.EcOrPm())
        return f.fan->supply.phases == kSinglePhase ? QStringLiteral("230/1/50") : QStringLiteral("400/3/50");
    const std::optional<FanMotor>& motor = f.s.GetMotor();
    if (!motor || motor->type > kLastSingleSpeedType)
        return QStringLiteral("400/3/50");
    return motor->power <= kStarDeltaUpTo ? QStringLiteral("230-400/3/50") : QStringLiteral("400-690/3/50");
}

QString MotorLine(const Facts& f)
{
    return f.s.GetMotor() ? f.s.GetMotor()->description : QString();
}

std::optional<QString> MotorFigures(const Facts& f, int code)
{
    const FanCandidate& fan = *f.fan;
    const bool highEfficiency = f.Acc(kMotorKindAccessory) == kHighEfficiencyValue;
    switch (code) {
    case 7: return FormatMinDecimals(2, f.s.GetMotorPower());
    case 14:
        return f.EcOrPm() || !f.s.GetMotor() ? QString() : FanDescriptionValues::PoleText(f.s.GetMotor()->type);
    case 54:
        if (f.motor.ec)
            return T(kTextEcMotor);
        if (f.motor.permanentMagnet)
            return T(fan.maker == FanMaker::Gebhardt ? kTextPmMotorSecondMaker : kTextPmMotor);
        return T(kTextAsynchronousMotor);
    case 88: return FormatMinDecimals(2, f.s.GetPowers().inputPower);
    case 89: return f.plug && !f.special ? T(kTextMaxFrequency) : kBlank;
    case 92: return f.plug && !f.special ? T(kTextSpeedAtMaxFrequency) : kBlank;
    case 94: return f.plug && !f.special ? QStringLiteral("Hz") : kBlank;
    case 93: return f.plug && !f.special ? Fixed(fan.supply.maxFrequency, 0) : kBlank;
    case 90: {
        // The speed the fan reaches at its motor's largest frequency.
        if (!f.plug || f.special || fan.maxSpeed <= 0.0)
            return kBlank;
        return Fixed(std::round(fan.speed * fan.supply.maxFrequency / fan.maxSpeed), 0);
    }
    case 71: return Supply(f);
    case 711: return fan.maker == FanMaker::EbmPapst ? QString() : T(kTextMotorSupply);
    case 998:
        if (f.plug) {
            if (fan.maker == FanMaker::EbmPapst)
                return T(kTextEcFan) + kBlank + fan.article.trimmed();
            return T(fan.maker == FanMaker::Gebhardt ? kTextStandardMotor : kTextPlugDrive);
        }
        return T(highEfficiency ? kTextHighEfficiencyMotor : kTextStandardMotor) + kBlank + MotorLine(f);
    case 1999: return f.EcOrPm() ? QStringLiteral("IP 54") : QStringLiteral("IP 55");
    case 9996: return f.motor.ec ? QStringLiteral("EC") : QStringLiteral("AC");
    case 9997: return fan.maker == FanMaker::EbmPapst ? QStringLiteral("EBM") : QStringLiteral("ZIEHL");
    case 9998:
        if (!f.plug)
            return MotorLine(f);
        if (fan.maker == FanMaker::EbmPapst)
            return fan.article.trimmed();
        return T(highEfficiency || f.Acc(kMotorKindAccessory) == kHighEfficiencyValue2 ? kTextHighEfficiencyMotor : kTextPlugDrive);
    case 93115: return T(f.EcOrPm() ? kTextInsulationClassEc : kTextInsulationClassF);
    case 93130: return f.EcOrPm() ? QString() : T(kTextThermistors);
    default: return std::nullopt;
    }
}

QString PulleyText(const Pulley& p)
{
    return QStringLiteral("%1 %2x%3").arg(p.section, Fixed(p.diameter, 0)).arg(p.grooves);
}

std::optional<QString> DriveFigures(const Facts& f, int code)
{
    const std::optional<BeltDrive>& drive = f.s.GetDrive();
    if (code < 5160 || code > 5164)
        return std::nullopt;
    if (!drive)
        return kBlank;
    const double motorShaft = f.s.GetMotor() ? f.s.GetMotor()->shaft : 0.0;
    switch (code) {
    case 5160: return PulleyText(drive->motorPulley);
    case 5161: return PulleyText(drive->fanPulley);
    case 5162: return QStringLiteral("%1-%2").arg(drive->motorPulley.bush, Fixed(motorShaft, 0));
    case 5163: return QStringLiteral("%1-%2").arg(drive->fanPulley.bush).arg(f.fan->shaftDiameter);
    default: return drive->beltCode;
    }
}

std::optional<QString> Options(const Facts& f, int code)
{
    const std::optional<FanPart>& inverter = f.s.GetInverter();
    const bool factorShown = f.rating && !(f.NoInverter() && (!f.plug || f.special));
    switch (code) {
    case 98:
        if (f.Acc(kIsolatorAccessory) != kWithIsolator)
            return kBlank;
        if (f.s.GetMotorPower() < kSmallIsolatorBelow)
            return T(kTextIsolatorSmall);
        return T(f.NoInverter() && !f.plug ? kTextIsolatorNoInverter : kTextIsolatorLarge);
    case 214: {
        if (f.NoInverter() || !inverter)
            return kBlank;
        const QString model = FanSwitchgearPrice::Inverter(*inverter, f.Acc(kInverterAccessory), 1.0).Testo3;
        return f.s.GetCodeTextEx(0, QStringLiteral("/d%1").arg(kInverterAccessory)) + QStringLiteral(" Mod. ") + model;
    }
    case 9214: {
        // The print text of the inverter kind's value, its next text for a plug fan.
        const int textId = f.s.ValueTexts().value(f.Acc(kInverterAccessory), 0);
        return textId > 0 ? T(textId + (f.plug ? 1 : 0)) : kBlank;
    }
    case 9215:
        return inverter ? FanSwitchgearPrice::Inverter(*inverter, f.Acc(kInverterAccessory), 1.0).Testo3 : kBlank;
    case 9216: return inverter ? Fixed(inverter->rating, 2) : kBlank;
    case 106: return factorShown ? Fixed(f.SpeedControlFactor() * 100.0, 1) : kBlank;
    case 10601: return factorShown ? T(kTextRatingCaption) : kBlank;
    case 107: return f.rating && !f.plug ? Fixed(f.s.GetPowers().motorEfficiency * 100.0, 1) : kBlank;
    case 108: return f.rating && !f.plug ? Fixed(f.s.GetPowers().driveEfficiency * 100.0, 1) : kBlank;
    case 109: return f.rating && !f.plug ? Fixed(100.0, 1) : kBlank;   // the section runs at full load
    case 10701: case 10801: case 10901: return f.rating && !f.plug ? T(code) : kBlank;
    case 415520:
        if (f.EcOrPm())
            return QString();
        if (f.motor.amBlue)
            return T(kTextAmBlueMotor);
        if (!f.NoInverter())
            return QString();
        return f.fan->erpYear == kTwoSpeedMark
                   ? T(kTextFixedSpeed)
                   : QString(T(kTextSpeedControlFactor)).replace(QStringLiteral("V1"), Fixed(f.SpeedControlFactor() * 100.0, 0));
    default: return std::nullopt;
    }
}

} // namespace

QString FanDescriptionValues::PoleText(int motorType)
{
    static const std::array<const char*, 8> poles = {"2", "4", "6", "4/6", "4/8", "2/4", "8", "6/8"};
    return motorType >= 0 && motorType < static_cast<int>(poles.size()) ? QString::fromLatin1(poles[static_cast<size_t>(motorType)])
                                                                          : QString();
}

std::optional<QString> FanDescriptionValues::Value(const CVentMandata& s, int code)
{
    constexpr int kBaseCodes[] = {6023, 6024};
    if (std::find(std::begin(kBaseCodes), std::end(kBaseCodes), code) != std::end(kBaseCodes))
        return std::nullopt;
    const IUnitFormulaValues* unit = s.GetUnit();
    const auto option = [&](const char* name) {
        return unit && unit->GetUnitFormulaValue(QLatin1String(name), s.GetPosition()).value_or(0.0) != 0.0;
    };
    const auto& chosen = s.GetChosenFan();
    const FanMotorTechnology motor = s.GetMotorTechnology();
    const Facts facts{s, chosen ? &*chosen : nullptr, s.GetDutyPoint(), motor, s.GetFanType() == FanDutyPoint::kPlugFan,
                      motor.ec || motor.permanentMagnet || motor.amBlue, option("EUROVENT"), option("ECO")};
    if (auto v = Caption(facts, code))
        return v;
    if (auto v = Duty(facts, code))
        return v;
    if (!facts.fan)
        return kBlank;
    for (auto group : {FanFigures, MotorFigures, DriveFigures, Options})
        if (auto v = group(facts, code))
            return v;
    return QStringLiteral("#Err 01");
}
