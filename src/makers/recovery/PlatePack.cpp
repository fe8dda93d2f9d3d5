#include "makers/recovery/PlatePack.h"

#include "makers/coil/HeatExchangerEffectiveness.h"
#include "makers/recovery/LaminarChannel.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kMm = 0.001;
constexpr double kFreezing = 0.0;       // °C
constexpr double kLowestOutdoor = -40.0;
constexpr int kSearchSteps = 40;

} // namespace

PlatePack::PlatePack(const PlateGeometry& geometry, const RecoveryAir& air) : m_geometry(geometry), m_air(air) {}

int PlatePack::ChannelsPerStream() const
{
    return std::max(1, static_cast<int>(m_geometry.length / m_geometry.pitch / 2.0));
}

double PlatePack::Gap() const { return (m_geometry.pitch - m_geometry.thickness) * kMm; }

double PlatePack::ExchangeArea() const
{
    const double s = m_geometry.side * kMm;
    return (2.0 * ChannelsPerStream() - 1.0) * s * s;
}

double PlatePack::PlateArea() const
{
    const double s = m_geometry.side * kMm;
    return (2.0 * ChannelsPerStream() + 1.0) * s * s;
}

double PlatePack::ChannelVelocity(double flow, double temp, double humidity) const
{
    const double area = ChannelsPerStream() * m_geometry.side * kMm * Gap();
    return RecoveryAir::MassFlow(flow) / (m_air.Density(temp, humidity) * area);
}

double PlatePack::FilmCoefficient(double temp) const
{
    return LaminarChannel::HeatTransferCoefficient(LaminarChannel::kParallelPlatesNusselt, m_air.Conductivity(temp),
                                                   HydraulicDiameter());
}

double PlatePack::PressureDrop(double flow, double temp, double humidity) const
{
    const double u = ChannelVelocity(flow, temp, humidity);
    return LaminarChannel::PressureDrop(LaminarChannel::kParallelPlatesFanningFRe, m_air.Viscosity(temp), u,
                                        m_geometry.side * kMm, HydraulicDiameter(), m_air.Density(temp, humidity));
}

PlatePackRating PlatePack::Rate(const PlateStream& outdoor, const PlateStream& exhaust, bool wet) const
{
    PlatePackRating r;
    const RecoveryAirState oIn = m_air.FromHumidity(outdoor.temp, outdoor.humidity);
    const RecoveryAirState eIn = m_air.FromHumidity(exhaust.temp, exhaust.humidity);
    const double mo = RecoveryAir::MassFlow(outdoor.flow);
    const double me = RecoveryAir::MassFlow(exhaust.flow);
    const double co = mo * m_air.SpecificHeat(outdoor.temp, outdoor.humidity);
    const double ce = me * m_air.SpecificHeat(exhaust.temp, exhaust.humidity);
    const double area = ExchangeArea();
    const double ho = FilmCoefficient(outdoor.temp);
    const double he = FilmCoefficient(exhaust.temp);
    const double cmin = std::min(co, ce);
    r.effectiveness = DryEffectiveness(co, ce, outdoor.temp, exhaust.temp);
    r.dryMaximum = cmin * (exhaust.temp - outdoor.temp);
    double q = r.effectiveness * r.dryMaximum;

    const double exhaustDryOut = exhaust.temp - q / ce;
    r.coldCorner = (ho * outdoor.temp + he * exhaustDryOut) / (ho + he);
    r.condenses = exhaust.temp > outdoor.temp && r.coldCorner < m_air.DewPoint(eIn.x);
    if (wet && r.condenses) {
        // Enthalpy potential: the exhaust as a stream of capacity ṁ_e on h, the outdoor side
        // mapped onto it by the slope b of the saturation enthalpy over the wet plate.
        const double t1 = r.coldCorner, t2 = m_air.DewPoint(eIn.x);
        const double hs1 = m_air.FromRatio(t1, m_air.SaturationRatio(t1)).h;
        const double hs2 = m_air.FromRatio(t2, m_air.SaturationRatio(t2)).h;
        const double b = t2 > t1 ? (hs2 - hs1) / (t2 - t1) : m_air.SpecificHeat(t1, 100.0);
        const double cpe = ce / me;
        const double uaWet = area / (cpe / he + b / ho);
        const double cStarO = co / b;
        const double cminWet = std::min(me, cStarO), cmaxWet = std::max(me, cStarO);
        const double eps = HeatExchangerEffectiveness::CrossflowBothUnmixed(uaWet / cminWet, cminWet / cmaxWet);
        const double hsOutdoor = m_air.FromRatio(outdoor.temp, m_air.SaturationRatio(outdoor.temp)).h;
        q = std::max(q, eps * cminWet * (eIn.h - hsOutdoor));
    }
    r.power = q;
    r.outdoorOut = m_air.FromRatio(m_air.TemperatureOf(oIn.h + q / mo, oIn.x), oIn.x);
    r.exhaustOut = m_air.CooledTo(eIn.h - q / me, eIn.x);
    r.condensate = me * (eIn.x - r.exhaustOut.x) / 1000.0 * 3600.0;
    r.temperatureRatio = exhaust.temp != outdoor.temp ? (r.outdoorOut.temp - outdoor.temp) / (exhaust.temp - outdoor.temp) : 0.0;
    r.outdoorDrop = PressureDrop(outdoor.flow, (outdoor.temp + r.outdoorOut.temp) / 2.0, outdoor.humidity);
    r.exhaustDrop = PressureDrop(exhaust.flow, (exhaust.temp + r.exhaustOut.temp) / 2.0, exhaust.humidity);
    const double face = m_geometry.side * kMm * m_geometry.length * kMm;
    r.outdoorFaceVelocity = RecoveryAir::MassFlow(outdoor.flow) / m_air.Density(outdoor.temp, outdoor.humidity) / face;
    r.exhaustFaceVelocity = RecoveryAir::MassFlow(exhaust.flow) / m_air.Density(exhaust.temp, exhaust.humidity) / face;
    r.plateArea = PlateArea();
    r.hydraulicDiameter = HydraulicDiameter();
    return r;
}

double PlatePack::DryEffectiveness(double co, double ce, double outdoorTemp, double exhaustTemp) const
{
    const double area = ExchangeArea();
    const double ua = 1.0 / (1.0 / (FilmCoefficient(outdoorTemp) * area) + 1.0 / (FilmCoefficient(exhaustTemp) * area));
    const double cmin = std::min(co, ce), cmax = std::max(co, ce);
    return HeatExchangerEffectiveness::CrossflowBothUnmixed(ua / cmin, cmin / cmax);
}

double PlatePack::DryTemperatureRatio(const PlateStream& outdoor, const PlateStream& exhaust) const
{
    const double co = RecoveryAir::MassFlow(outdoor.flow) * m_air.SpecificHeat(outdoor.temp, outdoor.humidity);
    const double ce = RecoveryAir::MassFlow(exhaust.flow) * m_air.SpecificHeat(exhaust.temp, exhaust.humidity);
    return DryEffectiveness(co, ce, outdoor.temp, exhaust.temp) * std::min(co, ce) / co;
}

double PlatePack::FrostOnset(double outdoorFlow, double outdoorHumidity, const PlateStream& exhaust) const
{
    const auto freezes = [&](double t) {
        const PlatePackRating r = Rate({outdoorFlow, t, outdoorHumidity}, exhaust, false);
        return r.condenses && r.coldCorner < kFreezing;
    };
    if (!freezes(kLowestOutdoor))
        return kNoFrost;
    double lo = kLowestOutdoor, hi = exhaust.temp;
    for (int i = 0; i < kSearchSteps; ++i) {
        const double mid = (lo + hi) / 2.0;
        (freezes(mid) ? lo : hi) = mid;
    }
    return (lo + hi) / 2.0;
}
