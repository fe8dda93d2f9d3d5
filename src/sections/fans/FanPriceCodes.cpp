#include "sections/fans/FanPriceCodes.h"

namespace {

constexpr int kSixPoleType = 2;          // motor types 0 to 2: two, four and six poles
constexpr double kFirstClassPower = 0.75;   // kW
constexpr double kSecondClassPower = 7.4;   // kW

} // namespace

int FanPriceCodes::EfficiencySuffixClass(const FanMotor& motor)
{
    if (motor.type < 0 || motor.type > kSixPoleType)
        return 0;
    if (motor.power >= kSecondClassPower)
        return 2;
    return motor.power >= kFirstClassPower ? 1 : 0;
}

QString FanPriceCodes::MotorCode(const FanMotor& motor)
{
    switch (EfficiencySuffixClass(motor)) {
    case 1: return motor.priceCode + QStringLiteral("-EFF1");
    case 2: return motor.priceCode + QStringLiteral("-EFF3");
    default: return motor.priceCode;
    }
}

QString FanPriceCodes::BushCode(const QString& bush, double bore)
{
    if (bush.isEmpty() || bore <= 0.0)
        return QString();
    return QStringLiteral("BUS_%1-%2").arg(bush).arg(bore, 0, 'f', 0);
}
