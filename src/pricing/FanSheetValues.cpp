#include "pricing/FanSheetValues.h"

#include "data/CLanguage.h"
#include "sections/fans/CVentMandata.h"

#include <QDebug>

namespace {
constexpr double kSecondsPerHour = 3600.0;
constexpr double kWattsPerKw = 1000.0;

QString Fixed(double value, int decimals) { return QString::number(value, 'f', decimals); }
} // namespace

QString FanSheetValues::Text(int id) const { return g_PrintLanguage.GetText(id); }

QString FanSheetValues::Value(int code, const QString&) const
{
    if (!m_fan.GetChosenFan())
        return QString();
    const FanCandidate& fan = *m_fan.GetChosenFan();
    const FanDutyPoint duty = m_fan.GetDutyPoint();
    const FanPowers& powers = m_fan.GetPowers();
    switch (code) {
    case 1: return fan.Title();
    case 2: return Fixed(duty.flow, 0);
    case 3: return Fixed(duty.usefulStatic, 0);
    case 4: return Fixed(duty.internalDrop, 0);
    case 5: return Fixed(fan.staticPressure, 0);
    case 6: return Fixed(fan.totalPressure, 0);
    case 7: return Fixed(fan.speed, 0);
    case 8: return Fixed(fan.shaftPower, 2);
    case 9: return Fixed(m_fan.GetMotorPower(), 2);
    case 10: return Fixed(powers.totalInputPower, 2);
    case 11: return Fixed(fan.staticEfficiency, 1);
    case 12: return Fixed(powers.overallEfficiency, 1);
    case 13: return Fixed(fan.lwaInlet, 0);
    case 14: return Fixed(fan.lwaOutlet, 0);
    case 15: return QString::number(duty.fanCount);
    case 16: return QString::number(fan.diameter);
    case 17: return duty.flow > 0.0 ? Fixed(powers.totalInputPower * kWattsPerKw / (duty.flow / kSecondsPerHour), 0) : QString();
    case 18: return Fixed(duty.Density(), 3);
    default: break;
    }
    qWarning("printed offer: unknown fan data-sheet code %d", code);
    return QString();
}
