#include "sections/fans/FanPowers.h"

#include "makers/fans/ErpEfficiency.h"

namespace {
constexpr double kSecondsPerHour = 3600.0;
constexpr double kWattsPerKilowatt = 1000.0;
constexpr double kPercent = 100.0;
}

ErpCategory FanPowers::CategoryOf(const FanCandidate& fan)
{
    if (!fan.beltDriven)
        return ErpCategory::BackwardCurvedPlug;
    // Forward-curved housed fans are the double-inlet series "ADH".
    return fan.series.startsWith(QLatin1String("ADH")) ? ErpCategory::ForwardCurvedHoused
                                                       : ErpCategory::BackwardCurvedHoused;
}

FanPowers FanPowers::Compute(const FanCandidate& fan, bool speedControl, int runningFans, const FanMotor* motor)
{
    FanPowers p;
    if (fan.shaftPower <= 0.0)
        return p;
    const auto own = [](double fraction) { return fraction > 0.0 && fraction < 1.0; };
    if (fan.beltDriven) {
        p.driveEfficiency = motor && own(motor->driveEfficiency) ? motor->driveEfficiency
                                                                 : ErpEfficiency::DefaultDriveEfficiency(fan.shaftPower);
        p.motorShaftPower = fan.shaftPower / p.driveEfficiency;
        p.motorEfficiency = motor && own(motor->efficiency) ? motor->efficiency
                                                            : ErpEfficiency::DefaultMotorEfficiency(p.motorShaftPower);
    } else {
        p.motorShaftPower = fan.shaftPower;
        p.motorEfficiency = fan.motorEfficiency / kPercent;
    }
    if (p.motorEfficiency <= 0.0)
        return FanPowers{};
    p.inputPower = p.motorShaftPower / p.motorEfficiency * fan.inputAllowance;
    p.totalInputPower = p.inputPower * runningFans;
    const bool controlled = speedControl || !fan.beltDriven;
    const double cc = controlled ? ErpEfficiency::CompensationFactor(p.inputPower) : 1.0;
    p.erpInputPower = p.inputPower / cc;
    const double airPower = fan.flow / kSecondsPerHour * fan.staticPressure / kWattsPerKilowatt;
    p.ownEfficiency = airPower / p.inputPower * kPercent;
    p.overallEfficiency = p.ownEfficiency * cc;
    // The tier is the fan's own, judged at its optimum point; a fan nobody judged so far is
    // judged at its duty point.
    p.erpTier = fan.erpYear != FanCandidate::kErpNotJudged
        ? fan.erpYear : ErpEfficiency::CompliantTier(CategoryOf(fan), p.overallEfficiency, p.inputPower);
    return p;
}
