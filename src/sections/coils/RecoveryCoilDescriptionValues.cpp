#include "sections/coils/RecoveryCoilDescriptionValues.h"

#include "data/CLanguage.h"
#include "platform/NumberUtil.h"
#include "sections/coils/CBatteriaRecuperoSect.h"

#include <QHash>
#include <cmath>
#include <functional>

namespace {

constexpr double kKcalPerKw = 860.0;
constexpr double kSecondsPerHour = 3600.0;
constexpr double kSquareMillimetresPerSquareMetre = 1.0e6;
constexpr double kZeroCelsius = 273.15;            // K
constexpr double kAirGasConstant = 287.0;          // J/(kg K)
constexpr int kTextExhaustCoil = 98300;
constexpr int kTextSupplyCoil = 98290;
constexpr int kTextRecoveryKind = 14550;
constexpr int kTextLoop = 98005;
constexpr int kTextPreparedOnly = 102165;
constexpr int kTextShortPrepared = 102175;
constexpr int kTextShortSupplied = 102170;
constexpr int kTextRow = 102160;
constexpr int kTextRows = 98140;

using C = CBatteriaRecuperoSect;

bool Exhaust(const C& c) { return c.Pair().side == C::kExhaustSide; }

// An efficiency as a fraction (or, from older rows, already in per cent) shown in per cent.
QString Percent(double efficiency)
{
    const double percent = efficiency < 1.0 ? std::abs(efficiency * 100.0) : efficiency;
    return QString::number(percent, 'f', 0);
}

double SummerInletTemp(const C& c) { return Exhaust(c) ? c.Pair().summerRecTemp : c.Pair().summerTemp; }
double SummerInletRh(const C& c) { return Exhaust(c) ? c.Pair().summerRecRh : c.Pair().summerRh; }

QString FaceVelocity(const C& c)
{
    const double length = c.Product().LunghezzaAlettata;
    const double height = c.Product().AltezzaAlettata;
    if (length <= 0.0 || height <= 0.0 || c.Row().NBatt < 1)
        return QStringLiteral("0");
    const double face = length * height / kSquareMillimetresPerSquareMetre;
    return QString::number(c.GetCoilAirFlow() / c.Row().NBatt / face / kSecondsPerHour, 'f', 2);
}

// A figure of the summer case: the exhaust coil's on the exhaust side, the supply coil's
// otherwise (or always the one named), 0 without a summer case.
using SideField = std::optional<double> RecoveryCoilSideResults::*;

double Summer(const C& c, SideField field, bool exhaustSide)
{
    const std::optional<RecoveryCoilResults>& r = c.GetSummerResults();
    if (!r)
        return 0.0;
    return ((exhaustSide ? r->exhaust : r->supply).*field).value_or(0.0);
}
double OwnSummer(const C& c, SideField field) { return Summer(c, field, Exhaust(c)); }
double SupplySummer(const C& c, SideField field) { return Summer(c, field, false); }

const QHash<int, std::function<QString(const C&)>>& Answers()
{
    static const QHash<int, std::function<QString(const C&)>> answers{
        {1, [](const C& c) { return g_PrintLanguage.GetText(c.Pair().side != C::kSupplySide ? kTextExhaustCoil : kTextSupplyCoil); }},
        {2, [](const C& c) { return QString::number(c.Row().Ranghi); }},
        {4, [](const C& c) { return FormatMinDecimals(1, c.Row().Potenza / kKcalPerKw); }},
        {5, [](const C& c) { return FormatMinDecimals(1, c.Row().Tgin); }},
        {14, [](const C& c) { return QString::number(RoundTo(2, c.Row().PortataLiq / kSecondsPerHour), 'f', 2); }},
        {21, [](const C& c) { return QString::number(c.Row().Umgin, 'f', 0); }},
        {37, [](const C&) { return g_PrintLanguage.GetText(kTextRecoveryKind); }},
        {38, [](const C&) { return g_PrintLanguage.GetText(kTextLoop); }},
        {132, [](const C& c) { return FormatMinDecimals(2, c.Row().Tlout); }},
        {180, [](const C& c) { return c.Row().PREDISP != 0 ? g_PrintLanguage.GetText(kTextPreparedOnly) : QString(); }},
        {360, [](const C& c) { return Percent(c.GetEfficiency()); }},
        {361, [](const C&) { return QStringLiteral(" %"); }},
        {3600, [](const C& c) { return Percent(c.GetEfficiencyAlt()); }},
        {10005, [](const C& c) { return FormatMinDecimals(1, SummerInletTemp(c)); }},
        {10004, [](const C& c) { return FormatMinDecimals(2, Summer(c, &RecoveryCoilSideResults::capacityKw, true)); }},
        {10006, [](const C& c) { return FormatMinDecimals(1, OwnSummer(c, &RecoveryCoilSideResults::airOutletTemp)); }},
        {10008, [](const C& c) { return QString::number(OwnSummer(c, &RecoveryCoilSideResults::airPressureDrop), 'f', 0); }},
        {10016, [](const C& c) { return QString::number(SupplySummer(c, &RecoveryCoilSideResults::liquidVelocity), 'f', 2); }},
        {10017, [](const C& c) { return FormatMinDecimals(1, SupplySummer(c, &RecoveryCoilSideResults::liquidPressureDrop)); }},
        {10031, [](const C& c) {
             return QString::number(SupplySummer(c, &RecoveryCoilSideResults::liquidFlowLh) / kSecondsPerHour, 'f', 3);
         }},
        {10040, [](const C& c) {
             return QString::number(std::abs(OwnSummer(c, &RecoveryCoilSideResults::efficiency) * 100.0), 'f', 0);
         }},
        {10043, [](const C& c) { return QString::number(OwnSummer(c, &RecoveryCoilSideResults::dryAirPressureDrop), 'f', 0); }},
        {10044, [](const C& c) { return QString::number(OwnSummer(c, &RecoveryCoilSideResults::condensate), 'f', 2); }},
        // The loop's temperatures at the coil: it enters the exhaust coil as it leaves the supply coil.
        {10131, [](const C& c) {
             return FormatMinDecimals(1, SupplySummer(c, Exhaust(c) ? &RecoveryCoilSideResults::liquidOutletTemp
                                                                  : &RecoveryCoilSideResults::liquidInletTemp));
         }},
        {10132, [](const C& c) {
             return FormatMinDecimals(1, SupplySummer(c, Exhaust(c) ? &RecoveryCoilSideResults::liquidInletTemp
                                                                  : &RecoveryCoilSideResults::liquidOutletTemp));
         }},
        {10271, [](const C& c) { return QString::number(OwnSummer(c, &RecoveryCoilSideResults::sensibleRatio), 'f', 2); }},
        {10281, [](const C& c) {
             return QString::number(SupplySummer(c, &RecoveryCoilSideResults::internalVolume) * 1000.0, 'f', 1);
         }},
        {10021, [](const C& c) { return FormatMinDecimals(0, SummerInletRh(c)); }},
        {10022, [](const C& c) { return FormatMinDecimals(0, OwnSummer(c, &RecoveryCoilSideResults::airOutletRh)); }},
        {10025, [](const C& c) { return FaceVelocity(c); }},
        {10042, [](const C& c) {
             const double density = c.GetSitePressure() / ((SummerInletTemp(c) + kZeroCelsius) * kAirGasConstant);
             return QString::number(density, 'f', 3);
         }},
    };
    return answers;
}

} // namespace

std::optional<QString> RecoveryCoilDescriptionValues::Value(const CBatteriaRecuperoSect& coil, int code)
{
    const auto it = Answers().constFind(code);
    if (it == Answers().constEnd())
        return std::nullopt;
    return (*it)(coil);
}

QString RecoveryCoilDescriptionValues::ShortDescription(const CBatteriaRecuperoSect& coil)
{
    const CoilSectionRow& r = coil.Row();
    return g_PrintLanguage.GetText(r.PREDISP != 0 ? kTextShortPrepared : kTextShortSupplied) +
           QStringLiteral(" %1 ").arg(r.Ranghi) + g_PrintLanguage.GetText(r.Ranghi < 2 ? kTextRow : kTextRows);
}
