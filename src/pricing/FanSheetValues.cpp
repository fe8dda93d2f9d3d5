#include "pricing/FanSheetValues.h"

#include "data/CLanguage.h"
#include "pricing/PrintedText.h"
#include "sections/fans/CVentMandata.h"

namespace {
constexpr double kSecondsPerHour = 3600.0;
constexpr double kWattsPerKw = 1000.0;

QString Fixed(double value, int decimals) { return QString::number(value, 'f', decimals); }
} // namespace

QString FanSheetValues::Text(int id) const { return g_PrintLanguage.GetText(id); }

QString FanSheetValues::Value(int code, const QString&) const
{
    if (code != kSfpCode && code != kDensityCode)
        return PrintedText::Value(m_fan.GetDescriptionValues(0, QStringLiteral("/v%1").arg(code)).trimmed());
    if (!m_fan.GetChosenFan())
        return QString();
    const FanDutyPoint duty = m_fan.GetDutyPoint();
    if (code == kDensityCode)
        return Fixed(duty.Density(), 3);
    const double input = m_fan.GetPowers().totalInputPower;
    return duty.flow > 0.0 ? Fixed(input * kWattsPerKw / (duty.flow / kSecondsPerHour), 0) : QString();
}
