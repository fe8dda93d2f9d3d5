#include "makers/coil/CoilThermalModel.h"

#include "makers/coil/HeatExchangerEffectiveness.h"
#include "makers/coil/MonotoneSolver.h"
#include "makers/coil/TubeSideFlow.h"
#include "platform/CGas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
constexpr double kPressure = 1.013;          // bar, as every psychrometric caller of the program
constexpr double kPi = std::numbers::pi;
constexpr double kWetFrictionFactor = 1.25;
constexpr double kCondensateCp = 4186.0;     // J/(kg·K), liquid water leaving the wet surface  // friction of a condensing row over a dry one
constexpr double kBendLoss = 1.0;            // velocity heads per return bend
constexpr double kEndLosses = 1.5;           // velocity heads for entry and exit of a circuit

const CGas& Gas()
{
    static const CGas gas;
    return gas;
}

double Effectiveness(double ntu, double cAir, double cLiquid)
{
    const double cmin = std::min(cAir, cLiquid);
    const double cr = cmin / std::max(cAir, cLiquid);
    // Air crosses each row unmixed; the tube fluid is mixed within the row.
    return cAir <= cLiquid ? HeatExchangerEffectiveness::CrossflowCmaxMixed(ntu, cr)
                           : HeatExchangerEffectiveness::CrossflowCminMixed(ntu, cr);
}
}

CoilThermalModel::CoilThermalModel(const CoilConstruction& coil, const AirInlet& air)
    : m_coil(coil), m_air(air)
{
    BuildSurface();
}

void CoilThermalModel::BuildSurface()
{
    const CoilFamily& f = *m_coil.family;
    const double outer = f.tubeOuterDiameter / 1000.0;
    const double pt = f.tubePitch / 1000.0;
    const double pl = f.rowPitch / 1000.0;
    const double fp = m_coil.finPitch;
    const double tf = m_coil.finThickness;
    const double collar = outer + 2.0 * tf;
    const double length = m_coil.finnedLength;
    const double nt = m_coil.tubesPerRow;

    m_innerDiameter = outer - 2.0 * m_coil.tubeWall;
    m_faceArea = length * m_coil.finnedHeight;
    m_sigma = (pt - collar) * (fp - tf) / (pt * fp);
    m_minFlowArea = m_sigma * m_faceArea;
    const double fins = length / fp;
    m_finArea = 2.0 * fins * (m_coil.finnedHeight * pl - nt * kPi * collar * collar / 4.0);
    m_outerArea = m_finArea + nt * kPi * collar * length * (1.0 - tf / fp);
    m_innerArea = nt * kPi * m_innerDiameter * length;
    m_wallResistance = std::log(outer / m_innerDiameter) / (2.0 * kPi * m_coil.tube->conductivity * nt * length);

    m_geometry = {pt, pl, fp, collar, 4.0 * m_minFlowArea * pl / m_outerArea, m_coil.rows};

    const double t = m_air.t;
    const double mu = Gas().GetViscosity(t, 0.0);
    const double cp = AirCp(t, m_air.x);
    const double pr = mu * cp / Gas().GetThermalConductivity(t);
    m_massVelocity = m_air.dryMassFlow * (1.0 + m_air.x) / m_minFlowArea;
    const double re = m_massVelocity * collar / mu;
    m_hOuter = PlainFinCorrelation::ColburnJ(re, m_geometry) * m_massVelocity * cp / std::pow(pr, 2.0 / 3.0);
    m_friction = PlainFinCorrelation::FanningF(re, m_geometry);
    const double eta = PlainFinCorrelation::SchmidtEfficiency(m_hOuter, m_coil.fin->conductivity, tf, m_geometry);
    m_etaOuterDry = 1.0 - m_finArea / m_outerArea * (1.0 - eta);
}

double CoilThermalModel::AirPressureDrop(int wetRows) const
{
    const double rho = Gas().GetDensity(m_air.t, 0.0, kPressure) * (1.0 + m_air.x) / (1.0 + m_air.x / 0.622);
    const double rows = m_coil.rows;
    const double wetShare = rows > 0 ? wetRows / rows : 0.0;
    const double friction = m_friction * (1.0 + (kWetFrictionFactor - 1.0) * wetShare);
    const double core = friction * rows * m_outerArea / m_minFlowArea;
    const double entryExit = 1.0 - m_sigma * m_sigma + 0.4 * (1.0 - m_sigma);
    return m_massVelocity * m_massVelocity / (2.0 * rho) * (core + entryExit);
}

double CoilThermalModel::AirCp(double t, double x) const
{
    return Gas().GetSpecificHeat(t, 0.0, kPressure) + x * 0.46 * 4185.0;
}

double CoilThermalModel::SaturatedEnthalpy(double t) const
{
    return Gas().GetEnthalpy(t, 100.0, kPressure);
}

double CoilThermalModel::SaturationTemperatureOfEnthalpy(double h) const
{
    // Newton on the saturation line, kept inside the bracket that it narrows at each step.
    double lo = -50.0, hi = 95.0;
    double t = 10.0;
    for (int i = 0; i < 30; ++i) {
        const double f = SaturatedEnthalpy(t) - h;
        if (std::fabs(f) < 0.5)
            return t;
        (f > 0.0 ? hi : lo) = t;
        const double slope = (SaturatedEnthalpy(t + 0.01) - SaturatedEnthalpy(t)) / 0.01;
        const double next = t - f / slope;
        t = next > lo && next < hi ? next : 0.5 * (lo + hi);
    }
    return t;
}

double CoilThermalModel::TemperatureOfEnthalpy(const AirState& from, double h, double x) const
{
    if (h == from.h && x == from.x)
        return from.t;
    double t = from.t + (h - Gas().GetEnthalpyFromX(from.t, x, kPressure)) / AirCp(from.t, x);
    for (int i = 0; i < 8; ++i) {
        const double error = Gas().GetEnthalpyFromX(t, x, kPressure) - h;
        if (std::fabs(error) < 0.01)
            break;
        t -= error / AirCp(t, x);
    }
    return t;
}

CoilThermalModel::AirState CoilThermalModel::StateOf(double t, double x) const
{
    return {t, x, Gas().GetEnthalpyFromX(t, x, kPressure)};
}

double CoilThermalModel::WetFinEfficiency(double cs) const
{
    const double cp = AirCp(m_air.t, m_air.x);
    const double eta = PlainFinCorrelation::SchmidtEfficiency(m_hOuter * cs / cp, m_coil.fin->conductivity,
                                                              m_coil.finThickness, m_geometry);
    return 1.0 - m_finArea / m_outerArea * (1.0 - eta);
}

CoilThermalModel::RowResult CoilThermalModel::RateRow(const AirState& in, double tLiquid, double cLiquid,
                                                      double innerConductance, bool knownAtInlet) const
{
    const double cAir = m_air.dryMassFlow * AirCp(in.t, in.x);
    const double ua = m_coil.surfaceFactor
        / (1.0 / (m_etaOuterDry * m_hOuter * m_outerArea) + m_wallResistance + 1.0 / innerConductance);
    double q = 0.0;
    if (cLiquid <= 0.0) {
        q = HeatExchangerEffectiveness::Isothermal(ua / cAir) * cAir * (tLiquid - in.t);
    } else {
        const double cmin = std::min(cAir, cLiquid);
        const double eps = Effectiveness(ua / cmin, cAir, cLiquid);
        q = eps * cmin * (tLiquid - in.t);
        if (!knownAtInlet)
            q /= std::max(1.0 - eps * cmin / cLiquid, 1e-9);
    }
    const double hOut = in.h + q / m_air.dryMassFlow;
    RowResult dry{q, {TemperatureOfEnthalpy(in, hOut, in.x), in.x, hOut}, false};
    // No surface of the row can condense when even the liquid entering it is above the dew point.
    const double coldestLiquid = cLiquid > 0.0 && !knownAtInlet ? tLiquid + q / cLiquid : tLiquid;
    if (q >= 0.0 || Gas().GetDewPointFromEnthalpy(in.t, in.h, kPressure) <= coldestLiquid)
        return dry;
    return RateRowWet(in, tLiquid, cLiquid, innerConductance, knownAtInlet, dry);
}

CoilThermalModel::RowResult CoilThermalModel::RateRowWet(const AirState& in, double tLiquid, double cLiquid,
                                                         double innerConductance, bool knownAtInlet,
                                                         const RowResult& dry) const
{
    // Slope of the saturated-air enthalpy: between the liquid's two temperatures in the row, or
    // for a two-phase fluid between its temperature and the surface temperature of the dry row.
    const double outerResistance = 1.0 / (m_etaOuterDry * m_hOuter * m_outerArea);
    const double innerResistance = m_wallResistance + 1.0 / innerConductance;
    const double surface = tLiquid + (in.t - tLiquid) * innerResistance / (innerResistance + outerResistance);
    const double liquidChange = cLiquid > 0.0 ? dry.q / cLiquid : 0.0;
    const double tOther = cLiquid > 0.0 ? tLiquid + (knownAtInlet ? -liquidChange : liquidChange) : surface;
    const double span = std::fabs(tOther - tLiquid) < 0.2 ? 0.2 : tOther - tLiquid;
    const double cs = (SaturatedEnthalpy(tLiquid + span) - SaturatedEnthalpy(tLiquid)) / span;
    const double cp = AirCp(in.t, in.x);
    const double etaWet = WetFinEfficiency(cs);
    const double uaStar = m_coil.surfaceFactor
        / (cp / (etaWet * m_hOuter * m_outerArea) + cs * m_wallResistance + cs / innerConductance);
    const double ma = m_air.dryMassFlow;
    const double drivingEnthalpy = SaturatedEnthalpy(tLiquid) - in.h;
    double q = 0.0;
    if (cLiquid <= 0.0) {
        q = HeatExchangerEffectiveness::Isothermal(uaStar / ma) * ma * drivingEnthalpy;
    } else {
        const double cLiquidStar = cLiquid / cs;
        const double cmin = std::min(ma, cLiquidStar);
        const double eps = Effectiveness(uaStar / cmin, ma, cLiquidStar);
        q = eps * cmin * drivingEnthalpy;
        if (!knownAtInlet)
            q /= std::max(1.0 - eps * cmin / cLiquidStar, 1e-9);
    }
    if (q >= dry.q)
        return dry;
    const double ntuOuter = m_coil.surfaceFactor * etaWet * m_hOuter * m_outerArea / (ma * cp);
    double tSurface = 0.0;
    const AirState out = WetOutlet(in, in.h + q / ma, ntuOuter, tSurface);
    const double condensateHeat = ma * std::max(in.x - out.x, 0.0) * kCondensateCp * tSurface;
    return {q, out, true, condensateHeat};
}

CoilThermalModel::AirState CoilThermalModel::WetOutlet(const AirState& in, double hOut, double ntuOuter,
                                                       double& tSurface) const
{
    const double decay = std::exp(-ntuOuter);
    const double hSurface = in.h + (hOut - in.h) / (1.0 - decay);
    tSurface = SaturationTemperatureOfEnthalpy(hSurface);
    double t = tSurface + (in.t - tSurface) * decay;
    double x = (hOut - Gas().GetSpecificHeat(t, 0.0, kPressure) * t) / ((595.0 + 0.46 * t) * 4185.0);
    if (x > in.x) {
        x = in.x;
        t = TemperatureOfEnthalpy(in, hOut, x);
    }
    const double xSat = Gas().GetHumidityRatio(t, 100.0, kPressure) / 1000.0;
    if (x > xSat) {
        t = SaturationTemperatureOfEnthalpy(hOut);
        x = Gas().GetHumidityRatio(t, 100.0, kPressure) / 1000.0;
    }
    return {t, x, hOut};
}

CoilOutcome CoilThermalModel::Collect(const AirState& in, const AirState& out, double sensible, int wetRows,
                                      double condensateHeat) const
{
    CoilOutcome o;
    o.capacity = m_air.dryMassFlow * (out.h - in.h) + condensateHeat;
    o.sensible = sensible;
    o.airOutletTemp = out.t;
    o.airOutletX = out.x;
    o.condensate = m_air.dryMassFlow * (in.x - out.x);
    o.wetRows = wetRows;
    o.airPressureDrop = AirPressureDrop(wetRows);
    o.dryAirPressureDrop = AirPressureDrop(0);
    return o;
}

std::optional<CoilOutcome> CoilThermalModel::RateLiquid(const LiquidProperties& liquid, double tIn, double massFlow,
                                                        double tOutGuess) const
{
    if (massFlow <= 0.0 || std::fabs(tIn - m_air.t) < 1e-6)
        return std::nullopt;
    const AirState inlet = StateOf(m_air.t, m_air.x);
    double tMean = 0.5 * (tIn + tOutGuess);
    std::optional<CoilOutcome> outcome;
    for (int pass = 0; pass < 2; ++pass) {
        const LiquidState s = liquid.At(tMean);
        const double cLiquid = massFlow * s.cp;
        const double area = m_coil.circuits * kPi * m_innerDiameter * m_innerDiameter / 4.0;
        const double velocity = massFlow / (s.density * area);
        const double re = s.density * velocity * m_innerDiameter / s.viscosity;
        const double pr = s.viscosity * s.cp / s.conductivity;
        const double nu = TubeSideFlow::Nusselt(re, pr, m_innerDiameter / m_coil.finnedLength);
        const double innerConductance = nu * s.conductivity / m_innerDiameter * m_innerArea;

        double condensateHeat = 0.0;
        const double lowest = std::min(tIn, m_air.t);
        const double highest = std::max(tIn, m_air.t);
        auto march = [&](double tOut, AirState& air, double& sensible, int& wetRows) {
            air = inlet;
            sensible = 0.0;
            wetRows = 0;
            condensateHeat = 0.0;
            double t = tOut;
            for (int row = 0; row < m_coil.rows; ++row) {
                const RowResult r = RateRow(air, t, cLiquid, innerConductance, false);
                sensible += m_air.dryMassFlow * AirCp(air.t, air.x) * (r.out.t - air.t);
                wetRows += r.wet ? 1 : 0;
                condensateHeat += r.condensateHeat;
                air = r.out;
                t += (r.q + r.condensateHeat) / cLiquid;
                // A liquid temperature far beyond both inlets only tells that the guess is off.
                if (!std::isfinite(t) || t < lowest - 100.0 || t > highest + 100.0)
                    return std::isfinite(t) ? t : (t > 0.0 ? highest + 100.0 : lowest - 100.0);
            }
            return t;
        };
        AirState air{};
        double sensible = 0.0;
        int wetRows = 0;
        const auto residual = [&](double tOut) { return march(tOut, air, sensible, wetRows) - tIn; };
        auto tOut = MonotoneSolver::Solve(residual, lowest, highest, 1e-4, 300);
        const bool closes = tOut && std::fabs(march(*tOut, air, sensible, wetRows) - tIn) < 1e-3;
        if (!closes)
            tOut = RelaxRows(inlet, tIn, cLiquid, innerConductance, air, sensible, wetRows, condensateHeat);
        if (!tOut)
            return std::nullopt;
        outcome = Collect(inlet, air, sensible, wetRows, condensateHeat);
        outcome->liquidOutletTemp = *tOut;
        outcome->liquidVelocity = velocity;
        const double tubesPerCircuit = m_coil.tubesPerRow * m_coil.rows / m_coil.circuits;
        const double path = tubesPerCircuit * m_coil.finnedLength;
        const double bends = std::max(tubesPerCircuit - 1.0, 0.0);
        outcome->liquidPressureDrop = (TubeSideFlow::DarcyFriction(re) * path / m_innerDiameter + kBendLoss * bends
                                       + kEndLosses) * s.density * velocity * velocity / 2.0;
        const double newMean = 0.5 * (tIn + *tOut);
        if (std::fabs(newMean - tMean) < 0.5)
            break;
        tMean = newMean;
    }
    return outcome;
}

std::optional<double> CoilThermalModel::RelaxRows(const AirState& inlet, double tIn, double cLiquid,
                                                  double innerConductance, AirState& air, double& sensible,
                                                  int& wetRows, double& condensateHeat) const
{
    const auto rows = static_cast<size_t>(m_coil.rows);
    std::vector<AirState> airIn(rows, inlet);
    std::vector<double> liquidIn(rows, tIn);
    double previous = tIn;
    for (int sweep = 0; sweep < 500; ++sweep) {
        double t = tIn;                                   // the liquid meets the last row first
        for (size_t row = rows; row-- > 0;) {
            liquidIn[row] = t;
            const RowResult r = RateRow(airIn[row], t, cLiquid, innerConductance, true);
            t -= (r.q + r.condensateHeat) / cLiquid;
        }
        sensible = 0.0;
        wetRows = 0;
        condensateHeat = 0.0;
        air = inlet;
        for (size_t row = 0; row < rows; ++row) {
            airIn[row] = air;
            const RowResult r = RateRow(air, liquidIn[row], cLiquid, innerConductance, true);
            sensible += m_air.dryMassFlow * AirCp(air.t, air.x) * (r.out.t - air.t);
            wetRows += r.wet ? 1 : 0;
            condensateHeat += r.condensateHeat;
            air = r.out;
        }
        if (!std::isfinite(t))
            return std::nullopt;
        if (sweep > 0 && std::fabs(t - previous) < 1e-6)
            return t;
        previous = t;
    }
    return std::nullopt;
}

CoilOutcome CoilThermalModel::RateIsothermal(double tSat, double hInner) const
{
    const AirState inlet = StateOf(m_air.t, m_air.x);
    AirState air = inlet;
    double sensible = 0.0;
    int wetRows = 0;
    double condensateHeat = 0.0;
    for (int row = 0; row < m_coil.rows; ++row) {
        const RowResult r = RateRow(air, tSat, 0.0, hInner * m_innerArea, false);
        sensible += m_air.dryMassFlow * AirCp(air.t, air.x) * (r.out.t - air.t);
        wetRows += r.wet ? 1 : 0;
        condensateHeat += r.condensateHeat;
        air = r.out;
    }
    CoilOutcome o = Collect(inlet, air, sensible, wetRows, condensateHeat);
    o.liquidOutletTemp = tSat;
    return o;
}
