#include "makers/recovery/LaminarChannel.h"

double LaminarChannel::HeatTransferCoefficient(double nusselt, double conductivity, double hydraulicDiameter)
{
    return hydraulicDiameter > 0.0 ? nusselt * conductivity / hydraulicDiameter : 0.0;
}

double LaminarChannel::PressureDrop(double fanningFRe, double viscosity, double velocity, double length,
                                    double hydraulicDiameter, double density, double minorLoss)
{
    if (hydraulicDiameter <= 0.0)
        return 0.0;
    const double friction = 2.0 * fanningFRe * viscosity * velocity * length / (hydraulicDiameter * hydraulicDiameter);
    return friction + minorLoss * density * velocity * velocity / 2.0;
}

double LaminarChannel::Reynolds(double density, double velocity, double hydraulicDiameter, double viscosity)
{
    return viscosity > 0.0 ? density * velocity * hydraulicDiameter / viscosity : 0.0;
}
