#include "sections/fans/FanFormulaNames.h"
#include "sections/fans/PlugFanCatalogue.h"

#include "sections/fans/CVentMandata.h"
#include "sections/core/IUnitGeometry.h"
#include "sections/core/SeriesConstants.h"
#include "sections/fans/FanListPrice.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

constexpr int kTerminalAccessory = 285, kOutsideTerminalValue = 776;
constexpr int kOutletAccessory = 52, kOutletCond2Value = 176;
constexpr int kTopOutlet = 149, kBottomOutlet = 150, kTopOutlet2 = 619;   // outlets through the roof or the floor
constexpr double kLongDoorFrom = 1000.0, kShortDoor = 500.0;   // mm
constexpr int kTeeDiameter = 711;   // the 710 "T" variant's own price row

bool Plug(const CVentMandata& s) { return s.GetFanType() == FanDutyPoint::kPlugFan; }

// The 710 fans of the "T" variant are priced and drawn as their own size.
bool IsTeeVariant(const FanCandidate& fan)
{
    const QString type = fan.designation.trimmed();
    return (type == QLatin1String("TLZ710") || type == QLatin1String("THLZ710")) && fan.variant == QLatin1String("T");
}

// mm of the fan's housing across the unit (a plug fan's installation height) and along it (its
// installation length).
int HousingB(const CVentMandata& s, const FanCandidate& fan) { return Plug(s) ? fan.height : fan.housingB; }
int HousingA(const CVentMandata& s, const FanCandidate& fan) { return Plug(s) ? fan.length : fan.housingA; }

// mm from the floor to the top of the fan on its stand: the base profile, the unit's panel
// profile, the mounts and the motor support, and the housing upright (B for an outlet through
// the roof or the floor, A otherwise). A stand value the size's information lacks counts 0.
double StandHeight(const CVentMandata& s, const FanCandidate& fan)
{
    const FanSizeInfo& info = s.GetSizeInfo();
    const int outlet = s.GetAccessoryValue(kOutletAccessory);
    const bool vertical = outlet == kTopOutlet || outlet == kBottomOutlet || outlet == kTopOutlet2;
    const IUnitGeometry* unit = s.GetUnitGeometry();
    const int profile = unit ? SeriesConstants::PanelProfileWidth(unit->GetSerie()) : 0;
    return std::max(0, info.profileHeight) + profile + info.MountHeightOrZero() + std::max(0, info.supportHeight)
        + (vertical ? HousingB(s, fan) : HousingA(s, fan));
}

QString Joint(int diameter)
{
    static const std::array<std::pair<int, const char*>, 7> below = {{{280, "GIUNTO25Z"}, {350, "GIUNTO31Z"}, {450, "GIUNTO40Z"},
                                                                      {560, "GIUNTO50Z"}, {710, "GIUNTO63Z"}, {900, "GIUNTO80Z"},
                                                                      {1100, "GIUNTO10Z"}}};
    for (const auto& [limit, code] : below)
        if (diameter < limit)
            return QLatin1String(code);
    return QStringLiteral("GIUNTO11Z");
}

QString Wiring(int inverterId)
{
    constexpr int kFirstUpTo = 6, kSecondUpTo = 8;
    return inverterId <= kFirstUpTo ? QStringLiteral("WRING1") : inverterId <= kSecondUpTo ? QStringLiteral("WRING2")
                                                                                         : QStringLiteral("WRING3");
}

// The coating articles: the belt-drive arrangements ("E2", a variant with "R") are class 1.
QString Coating(const CVentMandata& s, const FanCandidate& fan, const char* base)
{
    if (Plug(s))
        return QStringLiteral("%1PF-%2").arg(QLatin1String(base)).arg(fan.diameter);
    const bool first = fan.designation.contains(QLatin1String("E2")) || fan.variant.contains(QLatin1Char('R'));
    return QStringLiteral("%1-%2-%3").arg(QLatin1String(base)).arg(fan.diameter).arg(first ? 1 : 2);
}

QString SmallParts(const CVentMandata& s, const FanCandidate& fan)
{
    if (Plug(s))
        return QStringLiteral("MINUTERIAINOXPF%1").arg(fan.diameter);
    const auto has = [&fan](const char* type, const char* variant) {
        return fan.designation.contains(QLatin1String(type)) || fan.variant.contains(QLatin1String(variant));
    };
    const int grade = has("E7", "K2") ? 4 : has("E6", "K1") ? 3 : has("E4", "K") ? 2 : 1;
    return QStringLiteral("MINUTERIAINOX-%1-%2").arg(fan.diameter).arg(grade);
}

QString FlowGrid(const FanCandidate& fan)
{
    const std::optional<PlugFanRow> row = PlugFanCatalogue::ByCode(fan.article.trimmed());
    return row && !row->flowGrid.isEmpty() ? row->flowGrid : QStringLiteral("-1");
}

} // namespace

std::optional<double> FanFormulaNames::Number(const CVentMandata& s, const QString& n)
{
    const auto& fan = s.GetChosenFan();
    const auto flag = [](bool set) { return set ? 1.0 : 0.0; };
    if (n == QLatin1String("PFBR")) {
        // The motor's technology is read from its designation: only for the name that needs it.
        const FanMotorTechnology motor = s.GetMotorTechnology();
        if (s.GetSettings().maker == FanMaker::ZiehlAbegg && (motor.ec || motor.permanentMagnet))
            return 1.0;
        return s.GetSettings().maker == FanMaker::EbmPapst ? 2.0 : 0.0;
    }
    if (n == QLatin1String("SCHEDAMOD"))
        return flag(s.GetAccessoryValue(kTerminalAccessory) == kOutsideTerminalValue);
    if (n == QLatin1String("LPORTA"))
        return s.GetStoredLength() >= kLongDoorFrom ? kShortDoor : s.GetStoredLength();
    if (n == QLatin1String("SCONTO1"))
        return FanListPrice::HousedFanFactor();
    if (n == QLatin1String("COND2"))
        return flag((!fan || fan->series != QLatin1String("TZF")) && s.GetAccessoryValue(kOutletAccessory) == kOutletCond2Value);
    if (!fan)
        return std::nullopt;
    if (n == QLatin1String("DIAM") && IsTeeVariant(*fan))
        return kTeeDiameter;
    if (n == QLatin1String("LALTO"))
        return HousingB(s, *fan);
    if (n == QLatin1String("ALTBAS"))
        return StandHeight(s, *fan);
    if (n == QLatin1String("COND1"))
        return flag(fan->series == QLatin1String("TZF") && fan->diameter == 800);
    return std::nullopt;
}

std::optional<QString> FanFormulaNames::Text(const CVentMandata& s, const QString& text)
{
    const auto& fan = s.GetChosenFan();
    if (!fan)
        return std::nullopt;
    const QString t = text.trimmed().toUpper();
    if (t == QLatin1String("=@GIUNTOZ@"))
        return Joint(fan->diameter);
    if (t == QLatin1String("=@WRING@"))
        return Wiring(s.GetInverter() ? s.GetInverter()->id : -1);
    if (t == QLatin1String("=@EPOXYVERN60@"))
        return Coating(s, *fan, "EPOXYVERN60");
    if (t == QLatin1String("=@EPOXYVERN120@"))
        return Coating(s, *fan, "EPOXYVERN120");
    if (t == QLatin1String("=@EPOXYVERN80@"))
        return QStringLiteral("VERNZ%1").arg(fan->diameter);
    if (t == QLatin1String("=@ACCFLOWGRID@"))
        return FlowGrid(*fan);
    if (t == QLatin1String("=@MINUTERIAINOX@"))
        return SmallParts(s, *fan);
    return std::nullopt;
}
