#include "sections/recovery/WheelDescriptionCodes.h"

#include "data/CLanguage.h"
#include "platform/NumberUtil.h"
#include "sections/recovery/CRecupRotativoSect.h"

namespace {

constexpr int kTextBypass = 102490;
constexpr int kTextMaker = 97121;
constexpr int kTextVariableSpeed = 97122;
constexpr int kTextConstantSpeed = 97123;
constexpr int kTextRotorSpeed = 23699;
constexpr int kFastRotorValue = 453;
constexpr int kFastSpeed = 20;   // rpm
constexpr int kNormalSpeed = 15;

QString Min2(double v) { return FormatMinDecimals(2, v); }
QString Whole(double v) { return QString::asprintf("%.0f", v); }
QString Rounded(int decimals, double v) { return QString::number(RoundTo(decimals, v), 'f', decimals); }

} // namespace

std::optional<QString> WheelDescriptionCodes::Value(int code) const
{
    if (auto v = DesignValue(code))
        return v;
    if (auto v = SummerValue(code))
        return v;
    return WheelValue(code);
}

std::optional<QString> WheelDescriptionCodes::DesignValue(int code) const
{
    const RecoveryInputs& in = m_wheel.GetInputs();
    const WheelSolution& w = m_wheel.GetWinterResult();
    switch (code) {
    case 2: return Whole(in.PORTESTERNA);
    case 3: return Min2(in.TEMPESTERNA);
    case 4: return Whole(in.URESTERNA);
    case 5: return Min2(w.SupplyOutletTemperature);
    case 6: return Whole(w.SupplyPressureDrop);
    case 7: return Min2(w.RecoveryPower);
    case 8: return Whole(in.PORTESPULSA);
    case 9: return Min2(in.TEMPESPULSA);
    case 10: return Whole(in.URESPULSA);
    case 11: return Min2(w.ExhaustOutletTemperature);
    case 12: return Whole(w.ExhaustPressureDrop);
    case 13: return Whole(w.ExhaustEfficiency);
    case 100: return Rounded(0, w.ExhaustOutletHumidity);
    case 130: return Rounded(0, w.ExhaustHumidityEfficiency);
    case 131: return Rounded(1, m_wheel.GetEcodesignEfficiency());
    case 150: return Whole(w.TemperatureEfficiency);
    case 400: return Rounded(0, w.SupplyOutletHumidity);
    case 601: return Whole(w.RecoveryValue0);
    case 602: return Whole(w.RecoveryValue1);
    case 1500: return Rounded(0, w.HumidityEfficiency);
    default: return std::nullopt;
    }
}

std::optional<QString> WheelDescriptionCodes::SummerValue(int code) const
{
    const RecoveryInputs& in = m_wheel.GetInputs();
    const WheelSolution& w = m_wheel.GetWinterResult();
    switch (code) {
    case 52: return Min2(in.TEMPESTE);
    case 53: return Whole(in.UMESTE);
    case 54: return Min2(w.SummerSupplyOutletTemperature);
    case 55: return Whole(RoundTo(2, w.SummerSupplyPressureDrop));
    case 56: return Min2(w.SummerRecoveryPower);
    case 57: return Min2(in.TEMPESTR);
    case 58: return Whole(in.UMESTR);
    case 59: return Min2(w.SummerExhaustOutletTemperature);
    case 60: return Whole(RoundTo(2, w.SummerExhaustPressureDrop));
    case 61: return Whole(w.SummerExhaustEfficiency);
    case 133:
        return QStringLiteral("%1 / %2").arg(Rounded(1, w.SummerEfficiency1), Rounded(1, w.SummerEfficiency2));
    case 151: return Whole(w.SummerTemperatureEfficiency);
    case 610: return Rounded(0, w.SummerExhaustHumidityEfficiency);
    case 1000: return Rounded(0, w.SummerExhaustOutletHumidity);
    case 1510: return Rounded(0, w.SummerHumidityEfficiency);
    case 4000: return Rounded(0, w.SummerSupplyOutletHumidity);
    default: return std::nullopt;
    }
}

std::optional<QString> WheelDescriptionCodes::WheelValue(int code) const
{
    const WheelSolution& w = m_wheel.GetWinterResult();
    const bool ourMaker = m_wheel.GetInputs().MARCA == CRecuperatoreSect::kOurMaker;
    switch (code) {
    case 17:
        return w.WheelCount > 1 ? QStringLiteral("N°%1 %2").arg(w.WheelCount).arg(w.Model) : w.Model;
    case 22:
        return m_wheel.GetAccessoryValue(CRecupRotativoSect::kBypassAccessory) == CRecupRotativoSect::kBypassFitted
                   ? g_PrintLanguage.GetText(kTextBypass)
                   : QStringLiteral(" ");
    case 34:
        return QStringLiteral(" ");
    case 119:
        return ourMaker ? g_PrintLanguage.GetText(kTextMaker) : QStringLiteral(" ");
    case 120:
        if (!ourMaker)
            return QStringLiteral(" ");
        return g_PrintLanguage.GetText(w.VariantFlag == 1 ? kTextVariableSpeed : kTextConstantSpeed);
    case 356:
        return QString::asprintf("Drive: %.2f W  %d~%.0f V  %.2f A", w.DrivePower, w.DrivePhases, w.DriveVoltage,
                                 w.DriveCurrent);
    case 357: {
        const bool fast = m_wheel.GetAccessoryValue(CRecupRotativoSect::kRotorAccessory) == kFastRotorValue;
        return QStringLiteral("%1 :%2").arg(g_PrintLanguage.GetText(kTextRotorSpeed)).arg(fast ? kFastSpeed : kNormalSpeed);
    }
    default:
        return std::nullopt;
    }
}
