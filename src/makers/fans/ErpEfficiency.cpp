#include "makers/fans/ErpEfficiency.h"

#include <cmath>

namespace ErpEfficiency {

namespace {

double Grade(ErpCategory category, int tier)
{
    const bool late = tier >= 2015;
    switch (category) {
    case ErpCategory::ForwardCurvedHoused: return late ? 44.0 : 37.0;
    case ErpCategory::BackwardCurvedHoused: return late ? 61.0 : 58.0;
    case ErpCategory::BackwardCurvedPlug: return late ? 62.0 : 58.0;
    }
    return 0.0;
}

} // namespace

double Target(ErpCategory category, int tier, double inputPower)
{
    const double lnP = std::log(inputPower);
    const double n = Grade(category, tier);
    if (category == ErpCategory::ForwardCurvedHoused)
        return inputPower <= 10.0 ? 2.74 * lnP - 6.33 + n : 0.78 * lnP - 1.88 + n;
    return inputPower <= 10.0 ? 4.56 * lnP - 10.5 + n : 1.1 * lnP - 2.6 + n;
}

int CompliantTier(ErpCategory category, double efficiency, double inputPower)
{
    if (inputPower < 0.125 || inputPower > 500.0)
        return 0;
    if (efficiency >= Target(category, 2015, inputPower))
        return 2015;
    if (efficiency >= Target(category, 2013, inputPower))
        return 2013;
    return 0;
}

double DefaultDriveEfficiency(double shaftPower)
{
    if (shaftPower <= 1.0)
        return 0.89;
    if (shaftPower < 5.0)
        return 0.0175 * shaftPower + 0.8725;
    return 0.96;
}

double DefaultMotorEfficiency(double motorPower)
{
    if (motorPower < 0.75)
        return 0.1462 * std::log(motorPower) + 0.8381;
    const double x = std::log10(motorPower);
    return 0.000278 * x * x * x - 0.019247 * x * x + 0.104395 * x + 0.809761;
}

double CompensationFactor(double inputPower)
{
    return inputPower >= 5.0 ? 1.04 : -0.03 * std::log(inputPower) + 1.088;
}


int OptimumTier(const FanModel& fan)
{
    const double q = fan.curve.BestEfficiencyFlow();
    const double shaft = fan.curve.ShaftPower(q);
    const double airPower = q / 3600.0 * fan.curve.StaticPressure(q) / 1000.0;
    double input = 0.0, factor = 1.0;
    if (fan.drive == FanDrive::HousedBelt) {
        const double motor = shaft / DefaultDriveEfficiency(shaft);
        input = motor / DefaultMotorEfficiency(motor);
    } else {
        if (fan.motorEfficiency <= 0.0)
            return 0;
        input = shaft / (fan.motorEfficiency / 100.0);
        factor = CompensationFactor(input);
    }
    return CompliantTier(fan.erpCategory, airPower / input * factor * 100.0, input);
}

} // namespace ErpEfficiency
