#include "sections/recovery/PlateSizeClassCorrection.h"

#include "makers/recovery/PlateExchangerSolution.h"
#include "makers/recovery/RecoveryAir.h"
#include "sections/core/UnitSizeClass.h"

#include <cmath>

namespace {

constexpr double kSmallScale = 1.03;
constexpr double kLargeScale = 0.93;
constexpr double kSmallOutdoorDrop = 1.1;    // F1 = R + 1.1
constexpr double kSmallExhaustDrop = 0.85;   // F2 = R + 0.85
constexpr double kHectopascalsPerBar = 1000.0;
constexpr double kSecondsPerHour = 3600.0;
constexpr double kGramsPerKilogram = 1000.0;

int Truncated(double v) { return static_cast<int>(std::trunc(v)); }

} // namespace

PlateSizeClassCorrection::PlateSizeClassCorrection(const PlateExchangerRequest& request, int sizeClass, double outerWidth)
    : m_request(request), m_nClass(sizeClass), m_dWidth(outerWidth)
{
}

void PlateSizeClassCorrection::Apply(PlateExchangerSolution& s) const
{
    if ((m_nClass != UnitSizeClass::kSmall && m_nClass != UnitSizeClass::kLarge) || m_dWidth <= 0.0)
        return;
    const bool small = m_nClass == UnitSizeClass::kSmall;
    const double A = small ? kSmallScale : kLargeScale;
    const double R = (m_dWidth - s.rLUNGHEZZA) / m_dWidth;
    const double F1 = small ? R + kSmallOutdoorDrop : 1.0;
    const double F2 = small ? R + kSmallExhaustDrop : 1.0;
    for (double* v : {&s.rRAPPTEMP, &s.Aux2, &s.EcoEfficiencyAlt, &s.EcoEfficiency, &s.rRENDIMENTO, &s.Aux1, &s.rPOTENZA,
                      &s.SummerPower, &s.SummerEfficiency, &s.SummerTemperatureRatio, &s.SummerAux1, &s.SummerAux2})
        *v *= A;
    const PlateExchangerRequest& r = m_request;
    s.rTESTERNA = r.OutdoorTemperature + (s.rTESTERNA - r.OutdoorTemperature) * A;
    s.rTESPULSA = r.ExhaustTemperature - (r.ExhaustTemperature - s.rTESPULSA) * A;
    FollowTemperature({r.OutdoorAirFlow, r.OutdoorTemperature, r.OutdoorHumidity}, s.rTESTERNA, s.rURESTERNA,
                      s.OutdoorCondensate);
    FollowTemperature({r.ExhaustAirFlow, r.ExhaustTemperature, r.ExhaustHumidity}, s.rTESPULSA, s.rURESPULSA, s.Aux5);
    if (s.SummerOutdoorPressureDrop > 0) {
        // The check set, rated at the unit's summer design states (a rated set has a drop).
        s.SummerSupplyTemperature = r.CheckOutdoorTemperature + (s.SummerSupplyTemperature - r.CheckOutdoorTemperature) * A;
        s.SummerExhaustTemperature = r.CheckExhaustTemperature - (r.CheckExhaustTemperature - s.SummerExhaustTemperature) * A;
        FollowTemperature({r.CheckOutdoorAirFlow, r.CheckOutdoorTemperature, r.CheckOutdoorHumidity}, s.SummerSupplyTemperature,
                          s.SummerSupplyHumidity, s.SummerOutdoorCondensate);
        FollowTemperature({r.CheckExhaustAirFlow, r.CheckExhaustTemperature, r.CheckExhaustHumidity},
                          s.SummerExhaustTemperature, s.SummerExhaustHumidity, s.SummerExhaustCondensate);
    }
    s.rDPESPULSA = Truncated(s.rDPESPULSA * F2);
    s.rDPESTERNA = Truncated(s.rDPESTERNA * F1);
    s.EcoPressureDropOutdoor *= F1;
    s.EcoPressureDropExhaust *= F2;
}

void PlateSizeClassCorrection::FollowTemperature(const Stream& stream, double temp, int& humidity, double& condensate) const
{
    const double m = RecoveryAir::MassFlow(stream.flow);   // kg/s of dry air
    if (m <= 0.0)
        return;
    const RecoveryAir air(m_request.AtmosphericPressure / kHectopascalsPerBar);
    const double inlet = air.FromHumidity(stream.inletTemp, stream.inletHumidity).x;
    const double left = inlet - condensate / kSecondsPerHour / m * kGramsPerKilogram;   // g/kg in the outlet
    const RecoveryAirState out = air.FromRatio(temp, left);
    condensate += m * (left - out.x) / kGramsPerKilogram * kSecondsPerHour;
    humidity = Truncated(out.humidity);
}
