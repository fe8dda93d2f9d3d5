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
constexpr int kCondensateSteps = 4;
constexpr double kWaterSpecificHeat = 4186.0;   // J/(kg·K), liquid water near 20 °C (Incropera, Table A.6)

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

namespace {

// One stream as the rating sees it: its inlet, mass flow (kg/s), capacity rate (W/K), film
// coefficient (W/(m²·K)).
struct Side
{
    RecoveryAirState in;
    double m;
    double c;
    double film;
};

} // namespace

RecoveryAirState PlatePack::WarmOutlet(const RecoveryAirState& in, double m, double q) const
{
    // The air gives up q; the water it condenses leaves as liquid at the outlet temperature and
    // takes its own enthalpy with it: m (h_in − h_out) = q + m_w · cp_w · t_out.
    RecoveryAirState out = m_air.CooledTo(in.h - q / m, in.x);
    for (int i = 0; i < kCondensateSteps && out.x < in.x; ++i) {
        const double water = (in.x - out.x) / 1000.0 * kWaterSpecificHeat * out.temp;   // J per kg of air
        out = m_air.CooledTo(in.h - q / m - water, in.x);
    }
    return out;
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
    const double cmin = std::min(co, ce);
    r.effectiveness = DryEffectiveness(co, ce, outdoor.temp, exhaust.temp);
    r.dryMaximum = cmin * (exhaust.temp - outdoor.temp);

    // The warm stream (the exhaust in winter, the outdoor air in summer) gives the heat and
    // condenses where the plates are below its dew point; the cold one is heated at its humidity.
    const bool exhaustWarm = exhaust.temp >= outdoor.temp;
    const Side o{oIn, mo, co, FilmCoefficient(outdoor.temp)};
    const Side e{eIn, me, ce, FilmCoefficient(exhaust.temp)};
    const Side& warm = exhaustWarm ? e : o;
    const Side& cold = exhaustWarm ? o : e;
    double q = r.effectiveness * cmin * (warm.in.temp - cold.in.temp);   // W, warm to cold
    const double warmDryOut = warm.in.temp - q / warm.c;
    r.coldCorner = (cold.film * cold.in.temp + warm.film * warmDryOut) / (cold.film + warm.film);
    r.condenses = warm.in.temp > cold.in.temp && r.coldCorner < m_air.DewPoint(warm.in.x);
    if (wet && r.condenses) {
        // Enthalpy potential: the warm stream as a stream of capacity ṁ on h, the cold side
        // mapped onto it by the slope b of the saturation enthalpy over the wet plate.
        const double t1 = r.coldCorner, t2 = m_air.DewPoint(warm.in.x);
        const double hs1 = m_air.FromRatio(t1, m_air.SaturationRatio(t1)).h;
        const double hs2 = m_air.FromRatio(t2, m_air.SaturationRatio(t2)).h;
        const double b = t2 > t1 ? (hs2 - hs1) / (t2 - t1) : m_air.SpecificHeat(t1, 100.0);
        const double cpWarm = warm.c / warm.m;
        const double uaWet = area / (cpWarm / warm.film + b / cold.film);
        const double cStarCold = cold.c / b;
        const double cminWet = std::min(warm.m, cStarCold), cmaxWet = std::max(warm.m, cStarCold);
        const double eps = Effectiveness(uaWet / cminWet, cminWet / cmaxWet);
        const double hsCold = m_air.FromRatio(cold.in.temp, m_air.SaturationRatio(cold.in.temp)).h;
        q = std::max(q, eps * cminWet * (warm.in.h - hsCold));
    }
    const RecoveryAirState warmOut = WarmOutlet(warm.in, warm.m, q);
    const RecoveryAirState coldOut = m_air.FromRatio(m_air.TemperatureOf(cold.in.h + q / cold.m, cold.in.x), cold.in.x);
    r.power = exhaustWarm ? q : -q;
    r.outdoorOut = exhaustWarm ? coldOut : warmOut;
    r.exhaustOut = exhaustWarm ? warmOut : coldOut;
    r.condensate = warm.m * (warm.in.x - warmOut.x) / 1000.0 * 3600.0;
    r.outdoorCondenses = !exhaustWarm && r.condensate > 0.0;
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
    return Effectiveness(ua / cmin, cmin / cmax);
}

double PlatePack::Effectiveness(double ntu, double cr) const
{
    return m_geometry.counterflow ? HeatExchangerEffectiveness::Counterflow(ntu, cr)
                                  : HeatExchangerEffectiveness::CrossflowBothUnmixed(ntu, cr);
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
