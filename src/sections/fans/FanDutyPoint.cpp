#include "sections/fans/FanDutyPoint.h"

#include "platform/SitePressure.h"

double FanDutyPoint::Density() const
{
    return SitePressure::AirDensity(airPressure, temperature);
}

double FanDutyPoint::FlowPerFan() const
{
    return flow / RunningFans();
}

bool FanDutyPoint::IsTemperatureAccepted() const
{
    return temperature >= kMinTemperature && temperature <= kMaxTemperature;
}
