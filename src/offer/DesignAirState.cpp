#include "offer/DesignAirState.h"

#include "platform/CGas.h"

double DesignAirState::HumidityRatio(const CGas& gas, double pressure) const
{
    return gas.GetHumidityRatio(dTemp, dHumidity, pressure);
}

double DesignAirState::Enthalpy(const CGas& gas, double pressure) const
{
    return gas.GetEnthalpy(dTemp, dHumidity, pressure);
}
