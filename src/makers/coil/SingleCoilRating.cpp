/*
 * Rates one coil against an air stream, with liquid, steam or a refrigerant in the tubes.
 * Preparation turns the request into member state (coil template, air state, fluid state, target)
 * and has to succeed before any rating. A rating then either takes the requested rows or searches
 * for the smallest number of rows that meets a capacity or air outlet temperature, choosing the
 * circuits on the way if none are given. The resulting point carries the coil, its outcome and the
 * tube-side mass flow, from which the results, connections and product data are filled.
 */
#include "makers/coil/SingleCoilRating.h"

#include "makers/coil/CoilConstructionBuilder.h"
#include "makers/coil/CoilProductModel.h"
#include "makers/coil/CoilRatingCodes.h"
#include "makers/coil/CoilThermalModel.h"
#include "makers/coil/MonotoneSolver.h"
#include "makers/coil/SteamProperties.h"
#include "makers/coil/TubeSideFlow.h"
#include "platform/CGas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace CoilRatingCodes;

namespace {
constexpr double kPressure = 1.013;            // bar
constexpr double kStandardDensity = 1.20433;   // kg/m³
constexpr double kWattPerKcalH = 1.163;
constexpr double kSteamCoefficient = 8000.0;   // W/(m²·K), film condensation of steam in tubes
constexpr double kCondensingCoefficient = 2000.0; // refrigerant condensing in tubes
constexpr double kEvaporatingCoefficient = 2500.0; // refrigerant evaporating in tubes
constexpr double kRefrigerantMassFlux = 150.0; // kg/(m²·s) per circuit aimed at for refrigerants
constexpr double kDesignLiquidVelocity = 1.0;  // m/s aimed at when the rater chooses circuits
constexpr double kPi = std::numbers::pi;

// A rating with a value that is not a number is no rating: it is reported, never passed on.
bool Finite(const CoilOutcome& o)
{
    return std::isfinite(o.capacity) && std::isfinite(o.sensible) && std::isfinite(o.airOutletTemp)
        && std::isfinite(o.airOutletX) && std::isfinite(o.liquidOutletTemp) && std::isfinite(o.liquidVelocity)
        && std::isfinite(o.liquidPressureDrop) && std::isfinite(o.airPressureDrop) && std::isfinite(o.condensate);
}

// Inner cross-section in m². The catalogue diameter is in mm but the wall is in m: a 16 mm tube
// with a 0.0004 m wall has a bore of 0.0152 m and an area of 1.81e-4 m².
double TubeArea(const CoilConstruction& coil)
{
    const double di = coil.family->tubeOuterDiameter / 1000.0 - 2.0 * coil.tubeWall;
    return kPi * di * di / 4.0;
}
}

SingleCoilRating::SingleCoilRating(const CoilCatalogue& catalogue, const CoilRatingInput& input)
    : m_catalogue(catalogue), m_in(input)
{
}

// Clears whatever was filled so that an error code does not travel with half a rating. Returns 0
// so that Run can hand it straight back.
int SingleCoilRating::Fail(CoilRatingResults& results, int code) const
{
    results = CoilRatingResults{};
    results.errorCode = code;
    return 0;
}

// Returns 1 for a rating within the limits and 0 otherwise, with the reason in errorCode. A
// warning leaves the return value at 1.
int SingleCoilRating::Run(CoilRatingResults& results)
{
    results = CoilRatingResults{};
    if (const int code = Prepare())
        return Fail(results, code);
    std::optional<Point> point = m_target == Target::Rows ? RateRows(static_cast<int>(m_targetValue)) : FindRows();
    if (!point || !Finite(point->outcome))
        return Fail(results, kNoSolution);
    // A liquid cooled by frosty air to its freezing point would burst the tubes.
    if (m_side == Side::Liquid && point->outcome.liquidOutletTemp <= m_liquid.FreezingPoint() + 0.5)
        return Fail(results, kFreezing);
    // Has to come before the pressure drop check, because Fill resets errorCode. A rating above
    // the limit returns 0 but keeps its numbers, unlike the failures above.
    Fill(*point, results);
    // The limit is in kPa and the outcome in Pa. A limit of 0 switches the check off.
    const bool overLimit = m_in.liquidDpMax > 0.0 && m_side == Side::Liquid
                        && point->outcome.liquidPressureDrop / 1000.0 > m_in.liquidDpMax;
    if (overLimit) {
        results.errorCode = kDpAboveMaximum;
        return 0;
    }
    return 1;
}

// The order matters: the air check needs the finned size from the construction, the fluid checks
// need the air temperature, and the target check needs the heating direction and fluid
// temperature.
int SingleCoilRating::Prepare()
{
    const int family = static_cast<int>(m_in.coilFamily);
    const int fluid = static_cast<int>(m_in.fluidCode);
    // Family 2 is direct expansion, and family 3 is steam for fluid 9 and a condensing refrigerant
    // otherwise. The remaining families accept the liquids 0 and 1.
    if (family == 2)
        m_side = Side::DirectExpansion;
    else if (family == 3)
        m_side = fluid == 9 ? Side::Steam : Side::CondensingRefrigerant;
    else if (fluid == 0 || fluid == 1)
        m_side = Side::Liquid;
    else
        return kFluidRange;

    CoilDesign design;
    design.geometryCode = static_cast<int>(m_in.geometryCode);
    design.tubeCode = static_cast<int>(m_in.tubeMaterialCode);
    design.tubeListMaterial = static_cast<int>(m_in.tubeMaterial);
    design.tubeWall = m_in.tubeThickness;
    design.finMaterial = static_cast<int>(m_in.finMaterial);
    design.finThickness = m_in.finThickness;
    design.finPitch = m_in.finPitch;
    design.finnedLength = m_in.finnedLength;
    design.finnedHeight = m_in.finnedHeight;
    design.freeWidth = m_in.overallWidth;
    design.freeHeight = m_in.overallHeight;
    design.frameCode = static_cast<int>(m_in.frameMaterialCode);
    design.safetyMargin = m_in.safetyMargin;
    if (const int code = CoilConstructionBuilder(m_catalogue).Build(design, m_template, m_frame))
        return code;
    if (const int code = PrepareAir())
        return code;
    const int code = m_side == Side::Liquid ? PrepareLiquid() : PrepareTwoPhase();
    return code ? code : PrepareTarget();
}

// Takes the humidity from the first non-zero value of relative humidity, humidity ratio and wet
// bulb. With the three at zero the air counts as dry.
int SingleCoilRating::PrepareAir()
{
    CGas gas;
    m_airTemp = m_in.airInletTemp;
    if (m_airTemp < -40.0 || m_airTemp > 90.0)
        return kBadAirState;
    // In g/kg here. An out-of-range relative humidity or a wet bulb above the dry bulb sets -1,
    // which the range check below turns into kBadAirState.
    double x = 0.0;
    if (m_in.airInletRh != 0.0)
        x = m_in.airInletRh > 0.0 && m_in.airInletRh <= 100.0 ? gas.GetHumidityRatio(m_airTemp, m_in.airInletRh, kPressure) : -1.0;
    else if (m_in.airInletX != 0.0)
        x = m_in.airInletX;
    else if (m_in.airInletWetBulb != 0.0)
        x = m_in.airInletWetBulb <= m_airTemp ? gas.GetHumidityRatioFromWetBulb(m_in.airInletWetBulb, m_airTemp, kPressure) : -1.0;
    // The small factor lets saturated air through when rounding puts it slightly above the
    // saturation value.
    if (x < 0.0 || x > gas.GetHumidityRatio(m_airTemp, 100.0, kPressure) * 1.0001)
        return kBadAirState;
    // Kept in kg/kg from here on, while CGas works in g/kg, so Fill multiplies by 1000 before
    // calling it.
    m_airX = x / 1000.0;
    m_airFlow = m_in.airFlow > 0.0 ? m_in.airFlow : m_in.airFlowAlt;
    if (m_airFlow <= 0.0)
        return kBadAirState;
    // The flow is a standard volume flow of moist air, so dividing by 1 + x leaves the dry air:
    // 3600 m³/h at 0.01 kg/kg gives 1.20433 / 1.01 = 1.192 kg/s.
    m_dryMassFlow = m_airFlow * kStandardDensity / 3600.0 / (1.0 + m_airX);
    // Needs the finished template: 3600 m³/h through 1.0 m by 0.5 m is 2 m/s.
    const double face = m_airFlow / 3600.0 / (m_template.finnedLength * m_template.finnedHeight);
    if (face < kMinFaceVelocity)
        return kFaceVelocityLow;
    if (face > kMaxFaceVelocity)
        return kFaceVelocityHigh;
    return kNone;
}

// Settles the liquid's properties, the direction of heat flow and one of two quantities: a fixed
// mass flow, or an outlet temperature for which the flow is solved later.
int SingleCoilRating::PrepareLiquid()
{
    const bool glycolGiven = m_in.glycolPercentA > 0.0 || m_in.glycolPercentB > 0.0;
    if (glycolGiven) {
        LiquidProperties::Glycol glycol = LiquidProperties::Glycol::None;
        if (m_in.glycolFamily == 1.0)
            glycol = LiquidProperties::Glycol::Ethylene;
        else if (m_in.glycolFamily == 2.0)
            glycol = LiquidProperties::Glycol::Propylene;
        else
            return kGlycolRange;
        // Percentage A is by volume and is converted, and it wins over B, which is used as a mass
        // percentage. The limit of 0.6 therefore applies to the mass fraction.
        const double fraction = m_in.glycolPercentA > 0.0
            ? LiquidProperties::MassFractionFromVolume(glycol, m_in.glycolPercentA)
            : m_in.glycolPercentB / 100.0;
        if (fraction > 0.6)
            return kGlycolRange;
        m_liquid = LiquidProperties(glycol, fraction);
    }
    m_liquidIn = m_in.liquidInletTemp;
    // The inlet temperatures alone decide the direction, and later sign choices rely on it. Inlets
    // closer than 0.1 K are refused because almost no heat would flow.
    m_heating = m_liquidIn > m_airTemp;
    if (std::fabs(m_liquidIn - m_airTemp) < 0.1 || m_liquidIn > 200.0)
        return kTemperatures;
    const double rho = m_liquid.At(m_liquidIn).density;
    // The first quantity given wins, with the outlet temperature ahead of the flows. The flows end
    // up in kg/s: 3600 l/h is 0.001 m³/s, about 1 kg/s for water, while liquidFlow2 is already a
    // mass per hour and needs no density.
    if (m_in.liquidOutletTemp != 0.0)
        m_liquidOut = m_in.liquidOutletTemp;
    else if (m_in.liquidFlowLh > 0.0)
        m_liquidMassFlow = m_in.liquidFlowLh / 3.6e6 * rho;
    else if (m_in.liquidFlow1 > 0.0)
        m_liquidMassFlow = m_in.liquidFlow1 / 3600.0 * rho;
    else if (m_in.liquidFlow2 > 0.0)
        m_liquidMassFlow = m_in.liquidFlow2 / 3600.0;
    else if (m_in.liquidFlow3 > 0.0)
        m_liquidMassFlow = m_in.liquidFlow3 / 1000.0 * rho;
    else
        return kNoLiquidQuantity;
    // The liquid can at most approach the air inlet temperature, so the outlet has to lie between
    // both inlets with 0.05 K to spare. Without this the flow search would have no solution.
    if (m_liquidOut) {
        const double lo = std::min(m_liquidIn, m_airTemp);
        const double hi = std::max(m_liquidIn, m_airTemp);
        if (*m_liquidOut <= lo + 0.05 || *m_liquidOut >= hi - 0.05)
            return kTemperatures;
    }
    // Covers the inlet and a requested outlet. When a flow is given the outlet is not known yet,
    // and Run checks it after the rating.
    const double coldest = std::min(m_liquidIn, m_liquidOut.value_or(m_liquidIn));
    return coldest <= m_liquid.FreezingPoint() + 0.5 ? kFreezing : kNone;
}

// Fixes the saturation state in the tubes. For steam and condensing refrigerants a given pressure
// wins over the temperature, while evaporation starts from the evaporating temperature.
int SingleCoilRating::PrepareTwoPhase()
{
    const int fluid = static_cast<int>(m_in.fluidCode);
    if (m_side == Side::Steam) {
        const auto t = m_in.condensingPressure > 0.0 ? SteamProperties::SaturationTemperature(m_in.condensingPressure)
                                                     : std::optional<double>(m_in.refrigerantTemp);
        // Looking the pressure up again from the temperature also acts as the range check when the
        // request gave the temperature directly.
        const auto p = t ? SteamProperties::SaturationPressure(*t) : std::nullopt;
        if (!t || !p || *t <= 0.0)
            return kFluidRange;
        m_saturationTemp = *t;
        m_saturationPressure = *p;
        m_heating = true;
        return m_saturationTemp > m_airTemp + 0.1 ? kNone : kTemperatures;
    }
    m_refrigerant = m_catalogue.Refrigerant(fluid);
    if (!m_refrigerant)
        return kFluidRange;
    if (m_side == Side::CondensingRefrigerant) {
        const auto t = m_in.condensingPressure > 0.0 ? m_refrigerant->SaturationTemperature(m_in.condensingPressure)
                                                     : std::optional<double>(m_in.refrigerantTemp);
        // A value here proves that the temperature lies within the table, so the enthalpy lookups
        // at it later succeed too.
        const auto p = t ? m_refrigerant->SaturationPressure(*t) : std::nullopt;
        if (!t || !p)
            return kFluidRange;
        m_saturationTemp = *t;
        m_saturationPressure = *p;
        m_heating = true;
        return m_saturationTemp > m_airTemp + 0.1 ? kNone : kTemperatures;
    }
    m_saturationTemp = m_in.evaporatingTemp;
    // The liquid refrigerant comes from the condenser; 45 °C when the request names none.
    m_condensingTemp = m_in.refrigerantTemp != 0.0 ? m_in.refrigerantTemp : 45.0;
    // The condensing temperature is tested against the table as well, because the entering
    // liquid's enthalpy is read there.
    const auto pe = m_refrigerant->SaturationPressure(m_saturationTemp);
    if (!pe || !m_refrigerant->SaturationPressure(m_condensingTemp))
        return kFluidRange;
    m_saturationPressure = *pe;
    m_heating = false;
    // The coil has to be colder than the air, and the subcooled liquid warmer than the
    // evaporation: 45 °C condensing with 5 K subcooling arrives at 40 °C, which must lie above the
    // evaporating temperature.
    const bool ordered = m_saturationTemp < m_airTemp - 0.1 && m_condensingTemp > m_saturationTemp + m_in.subcooling;
    return ordered ? kNone : kTemperatures;
}

// Picks one target in the order rows, capacity, air outlet temperature, and ignores the later
// ones. An outlet temperature of exactly 0 counts as not given.
int SingleCoilRating::PrepareTarget()
{
    if (m_in.rowsRequired > 0.0) {
        m_target = Target::Rows;
        // Rounded before clamping, so a request for 0.3 rows becomes 1 row.
        m_targetValue = std::clamp(std::round(m_in.rowsRequired), 1.0, static_cast<double>(kMaxRows));
        return kNone;
    }
    if (m_in.capacityKcal > 0.0 || m_in.capacityKw > 0.0) {
        m_target = Target::Capacity;
        // Held in W: 10000 kcal/h becomes 11630 W. It is a magnitude, for heating and cooling
        // alike.
        m_targetValue = m_in.capacityKcal > 0.0 ? m_in.capacityKcal * kWattPerKcalH : m_in.capacityKw * 1000.0;
        return kNone;
    }
    if (m_in.airOutletTempRequired != 0.0) {
        m_target = Target::OutletTemp;
        m_targetValue = m_in.airOutletTempRequired;
        // The target has to lie strictly between the air inlet and the fluid temperature. With air
        // at 20 °C and liquid at 60 °C, 35 °C passes while 15 and 65 °C are refused. The strict
        // test also keeps the divisor in Fill from being zero.
        const bool rightWay = m_heating ? m_targetValue > m_airTemp : m_targetValue < m_airTemp;
        const double fluidSide = m_side == Side::Liquid ? m_liquidIn : m_saturationTemp;
        const bool reachable = m_heating ? m_targetValue < fluidSide : m_targetValue > fluidSide;
        return rightWay && reachable ? kNone : kTemperatures;
    }
    return kNoTarget;
}

// massFlow works both ways: it is read when the flow is given, and written with the solved flow
// when the outlet temperature is given.
std::optional<CoilOutcome> SingleCoilRating::RateLiquidFlow(const CoilConstruction& coil, double& massFlow) const
{
    const CoilThermalModel model(coil, {m_airTemp, m_airX, m_dryMassFlow});
    if (!m_liquidOut)
        return model.RateLiquid(m_liquid, m_liquidIn, massFlow, m_liquidIn);
    // The outlet temperature moves from the air's towards the liquid's inlet as the flow grows.
    const double target = *m_liquidOut;
    // The sign is switched for cooling so that the residual rises with the flow in both
    // directions. A flow that cannot be rated counts as leaving at the air temperature, which puts
    // it on the side of too little flow.
    auto residual = [&](double lnFlow) {
        const auto o = model.RateLiquid(m_liquid, m_liquidIn, std::exp(lnFlow), target);
        const double tOut = o ? o->liquidOutletTemp : m_airTemp;
        return m_heating ? tOut - target : target - tOut;
    };
    // From 1 % to 100 times the air's capacity rate in liquid terms.
    const double airRate = m_dryMassFlow * 1006.0 / m_liquid.At(m_liquidIn).cp;
    // Solved in the logarithm because the range covers four powers of ten.
    const auto lnFlow = MonotoneSolver::Solve(residual, std::log(0.01 * airRate), std::log(100.0 * airRate), 0.002, 60);
    if (!lnFlow)
        return std::nullopt;
    massFlow = std::exp(*lnFlow);
    // Rated once more, since the search keeps the flow but not the outcome belonging to it.
    return model.RateLiquid(m_liquid, m_liquidIn, massFlow, target);
}

// Heat given up or taken in per kg of fluid, in J/kg. It links the capacity to the mass flow, so
// it has to match the state at both ends of the coil.
double SingleCoilRating::TwoPhaseEnthalpyDifference() const
{
    if (m_side == Side::Steam)
        return (SteamProperties::LatentHeat(m_saturationTemp) + 2.0 * m_in.superheat + 4.2 * m_in.subcooling) * 1000.0;
    const RefrigerantProperties& r = *m_refrigerant;
    if (m_side == Side::CondensingRefrigerant) {
        // The saturation temperature was checked against the table during preparation, so the
        // fallback of 0 is not reached. With 420 kJ/kg vapour, 20 K superheat at 1.0, 260 kJ/kg
        // liquid and 5 K subcooling at 1.5, the difference is 440 - 252.5 = 187.5 kJ/kg.
        const double gas = r.VapourEnthalpy(m_saturationTemp).value_or(0.0) + r.CpVapour() * m_in.superheat;
        const double liquid = r.LiquidEnthalpy(m_saturationTemp).value_or(0.0) - r.CpLiquid() * m_in.subcooling;
        return (gas - liquid) * 1000.0;
    }
    const double gas = r.VapourEnthalpy(m_saturationTemp).value_or(0.0) + r.CpVapour() * m_in.superheat;
    // The liquid enters from the condenser, so its enthalpy is read at the condensing temperature.
    // A warmer condenser leaves less heat to take up per kg and raises the mass flow.
    const double liquid = r.LiquidEnthalpy(m_condensingTemp).value_or(0.0) - r.CpLiquid() * m_in.subcooling;
    return (gas - liquid) * 1000.0;
}

double SingleCoilRating::TwoPhaseInnerCoefficient() const
{
    switch (m_side) {
    case Side::Steam: return kSteamCoefficient;
    case Side::CondensingRefrigerant: return kCondensingCoefficient;
    default: return kEvaporatingCoefficient;
    }
}

double SingleCoilRating::TwoPhasePressureDrop(const CoilConstruction& coil, double massFlow) const
{
    // Homogeneous two-phase flow at a mean quality of one half.
    const double rhoVapour = m_side == Side::Steam ? SteamProperties::VapourDensity(m_saturationTemp)
                                                   : m_refrigerant->VapourDensity(m_saturationTemp);
    const double rhoLiquid = m_side == Side::Steam ? 950.0 : m_refrigerant->LiquidDensity();
    // Averages specific volumes, not densities, so the vapour dominates: 20 and 1000 kg/m³ give
    // 39.2 kg/m³.
    const double rho = 1.0 / (0.5 / rhoVapour + 0.5 / rhoLiquid);
    const double g = massFlow / (coil.circuits * TubeArea(coil));
    const double di = coil.family->tubeOuterDiameter / 1000.0 - 2.0 * coil.tubeWall;
    const double re = g * di / 2.0e-4;
    // Passes of one circuit through the coil: 20 tubes per row, 4 rows and 8 circuits make 10.
    const double tubesPerCircuit = coil.tubesPerRow * coil.rows / coil.circuits;
    const double path = tubesPerCircuit * coil.finnedLength;
    // Friction along the path plus one velocity head per turn between passes and 1.5 fixed: 10
    // passes add 9 + 1.5 = 10.5.
    return (TubeSideFlow::DarcyFriction(re) * path / di + std::max(tubesPerCircuit - 1.0, 0.0) + 1.5) * g * g / (2.0 * rho);
}

// Rates the template with the given rows and circuits and returns a complete point, or nothing
// when the liquid side has no solution.
std::optional<SingleCoilRating::Point> SingleCoilRating::RateWithCircuits(int rows, double circuits) const
{
    Point p;
    p.coil = m_template;
    p.coil.rows = rows;
    // The lower bound keeps the divisions by circuits valid, and the upper one leaves at least one
    // tube per circuit.
    p.coil.circuits = std::clamp(circuits, 0.25, static_cast<double>(m_template.tubesPerRow) * rows);
    if (m_side == Side::Liquid) {
        p.massFlow = m_liquidMassFlow;
        const auto o = RateLiquidFlow(p.coil, p.massFlow);
        if (!o)
            return std::nullopt;
        p.outcome = *o;
        return p;
    }
    const CoilThermalModel model(p.coil, {m_airTemp, m_airX, m_dryMassFlow});
    p.outcome = model.RateIsothermal(m_saturationTemp, TwoPhaseInnerCoefficient());
    // The isothermal rating needs no mass flow, so the flow follows from the capacity: 18750 W at
    // 187500 J/kg is 0.1 kg/s. The pressure drop and velocity below depend on it.
    p.massFlow = std::fabs(p.outcome.capacity) / TwoPhaseEnthalpyDifference();
    p.twoPhasePressureDrop = TwoPhasePressureDrop(p.coil, p.massFlow);
    const double rhoLiquid = m_side == Side::Steam ? 950.0 : m_refrigerant->LiquidDensity();
    // Stored in the liquid fields so that the Finite check and Fill treat both kinds of fluid
    // alike.
    p.outcome.liquidVelocity = p.massFlow / (p.coil.circuits * TubeArea(p.coil) * rhoLiquid);
    p.outcome.liquidPressureDrop = p.twoPhasePressureDrop;
    return p;
}

double SingleCoilRating::AutoCircuits(const Point& provisional) const
{
    const double maxCircuits = provisional.coil.tubesPerRow;
    double circuits = 0.0;
    if (m_side == Side::Liquid) {
        const double rho = m_liquid.At(m_liquidIn).density;
        circuits = provisional.massFlow / (rho * TubeArea(provisional.coil) * kDesignLiquidVelocity);
    } else if (m_side == Side::Steam) {
        circuits = maxCircuits;
    } else {
        circuits = provisional.massFlow / (kRefrigerantMassFlux * TubeArea(provisional.coil));
    }
    return std::clamp(std::round(circuits), 1.0, maxCircuits);
}

// Given circuits are used as they are, even if the pressure drop limit is then exceeded. Otherwise
// a first rating at half the tubes per row supplies the mass flow for choosing them.
std::optional<SingleCoilRating::Point> SingleCoilRating::RateRows(int rows) const
{
    if (m_in.circuits > 0.0)
        return RateWithCircuits(rows, m_in.circuits);
    const double start = std::max(1.0, std::round(m_template.tubesPerRow / 2.0));
    const auto provisional = RateWithCircuits(rows, start);
    if (!provisional)
        return std::nullopt;
    double circuits = AutoCircuits(*provisional);
    // The first rating is reused when the choice lands on the same number of circuits.
    auto point = circuits == start ? provisional : RateWithCircuits(rows, circuits);
    // More circuits until the liquid pressure drop keeps within the limit (a few steps at most).
    for (int step = 0; point && m_in.liquidDpMax > 0.0 && m_side == Side::Liquid && step < 12; ++step) {
        // With one circuit per tube of a row nothing more can be gained, so the point is kept and
        // Run reports the exceeded limit.
        if (point->outcome.liquidPressureDrop / 1000.0 <= m_in.liquidDpMax || circuits >= m_template.tubesPerRow)
            break;
        // Rounding up adds at least one circuit per step, for instance 4, 5, 7, 9.
        circuits = std::min<double>(m_template.tubesPerRow, std::ceil(circuits * 1.25));
        point = RateWithCircuits(rows, circuits);
    }
    return point;
}

// Capacity is compared as a magnitude because its sign depends on the direction. The outlet
// temperature gets a tiny tolerance against rounding.
bool SingleCoilRating::MeetsTarget(const Point& p) const
{
    if (m_target == Target::Capacity)
        return std::fabs(p.outcome.capacity) >= m_targetValue;
    if (m_target == Target::OutletTemp)
        return m_heating ? p.outcome.airOutletTemp >= m_targetValue - 1e-6 : p.outcome.airOutletTemp <= m_targetValue + 1e-6;
    return true;
}

// Throughout, lo is a row count that missed the target and hi one that is tried or has met it. If
// 5 rows are needed, and the limit allows 8, it tries 1, 2, 4, 8, then 6 and 5. A row count that
// cannot be rated counts as a miss.
std::optional<SingleCoilRating::Point> SingleCoilRating::FindRows() const
{
    // Capacity grows with the rows: double the rows until the target is met, then bisect.
    int lo = 0;
    int hi = 1;
    std::optional<Point> best;
    for (;;) {
        best = RateRows(hi);
        if (best && MeetsTarget(*best))
            break;
        // Even the largest coil misses the target, which Run reports as kNoSolution.
        if (hi == kMaxRows)
            return std::nullopt;
        lo = hi;
        hi = std::min(2 * hi, kMaxRows);
    }
    while (hi - lo > 1) {
        const int mid = (lo + hi) / 2;
        auto p = RateRows(mid);
        if (p && MeetsTarget(*p)) {
            hi = mid;
            // Keeps best in step with hi, so the returned point belongs to the smallest row count
            // found.
            best = p;
        } else {
            lo = mid;
        }
    }
    return best;
}

// Gives one code, the first that applies: fast air over wet rows comes before the liquid velocity
// limits.
int SingleCoilRating::Warning(const Point& p) const
{
    const double face = m_airFlow / 3600.0 / (p.coil.finnedLength * p.coil.finnedHeight);
    if (p.outcome.wetRows > 0 && face > 2.5)
        return kCarryOverWarning;
    if (m_side == Side::Liquid && p.outcome.liquidVelocity < 0.3)
        return kLowLiquidVelocityWarning;
    if (m_side == Side::Liquid && p.outcome.liquidVelocity > 2.5)
        return kHighLiquidVelocityWarning;
    return kNone;
}

// Converts the SI values of the point to the units of the results and adds the product data. It
// expects a point that passed the Finite check.
void SingleCoilRating::Fill(const Point& p, CoilRatingResults& r) const
{
    CGas gas;
    const CoilOutcome& o = p.outcome;
    const double capacity = std::fabs(o.capacity);
    r.capacityKcal = capacity / kWattPerKcalH;
    r.airOutletTemp = o.airOutletTemp;
    r.airOutletRh = std::min(100.0, gas.GetRelHumidity(o.airOutletTemp, o.airOutletX * 1000.0, kPressure));
    r.inletRh = std::min(100.0, gas.GetRelHumidity(m_airTemp, m_airX * 1000.0, kPressure));
    r.airPressureDrop = o.airPressureDrop;
    r.dryAirPressureDrop = o.dryAirPressureDrop;
    r.liquidPressureDrop = o.liquidPressureDrop / 1000.0;
    r.liquidVelocity = o.liquidVelocity;
    // Without any capacity the ratio is set to 1 to avoid dividing by zero.
    r.sensibleRatio = capacity > 0.0 ? std::fabs(o.sensible) / capacity : 1.0;
    r.condensate = std::max(0.0, o.condensate) * 3600.0;
    r.errorCode = kNone;
    r.rows = p.coil.rows;
    r.circuits = p.coil.circuits;
    r.liquidMassFlowKgh = p.massFlow * 3600.0;
    // Shows how far the chosen rows overshoot the target. 11000 W for 10000 W is 10 %, and so is
    // air heated from 20 to 31 °C when 30 °C was asked for.
    if (m_target == Target::Capacity)
        r.rowsPercentage = (capacity / m_targetValue - 1.0) * 100.0;
    else if (m_target == Target::OutletTemp)
        r.rowsPercentage = ((o.airOutletTemp - m_airTemp) / (m_targetValue - m_airTemp) - 1.0) * 100.0;
    else
        r.rowsPercentage = 0.0;

    const CoilThermalModel model(p.coil, {m_airTemp, m_airX, m_dryMassFlow});
    r.surfacePerRow = model.OuterAreaPerRow();
    r.finnedLength = p.coil.finnedLength * 1000.0;
    r.finnedHeight = p.coil.finnedHeight * 1000.0;
    r.tubeThicknessUsed = p.coil.tubeWall * 1000.0;
    r.finThicknessUsed = p.coil.finThickness * 1000.0;
    r.warningCode = Warning(p);

    // Prefix and threaded sizes suit liquid and steam, and the refrigerants replace both below.
    QString prefix = QStringLiteral("AC");
    double connectionFlow = 0.0;
    const std::vector<ConnectionSize>* sizes = &m_catalogue.ThreadedSizes();
    if (m_side == Side::Liquid) {
        const double rho = m_liquid.At(m_liquidIn).density;
        r.liquidOutletTemp = o.liquidOutletTemp;
        r.liquidFlowLh = p.massFlow / rho * 3.6e6;
        connectionFlow = p.massFlow / rho;
    } else {
        FillTwoPhase(p, r);
        const double rhoLiquid = m_side == Side::Steam ? 950.0 : m_refrigerant->LiquidDensity();
        // Volume flow in m³/s at liquid density. For steam and condensing refrigerants this sizes
        // the outlet, and FillTwoPhase sizes the vapour inlet.
        connectionFlow = p.massFlow / rhoLiquid;
        if (m_side != Side::Steam) {
            prefix = m_side == Side::DirectExpansion ? QStringLiteral("DX") : QStringLiteral("CD");
            sizes = &m_catalogue.CopperSizes();
        }
        if (m_side == Side::DirectExpansion) {
            // The suction line carries the vapour leaving the coil.
            connectionFlow = p.massFlow / m_refrigerant->VapourDensity(m_saturationTemp);
        }
    }
    // Has to match the flow chosen above: the suction limit for vapour leaving an evaporator, the
    // liquid limit otherwise.
    const double maxVelocity = m_side == Side::DirectExpansion ? m_catalogue.MaxSuctionVelocity() : m_catalogue.MaxLiquidVelocity();
    const ConnectionSize& connection = CoilProductModel::ConnectionFor(*sizes, connectionFlow, maxVelocity);
    const CoilProduct product = CoilProductModel::Build(p.coil, *m_frame, connection, prefix);
    r.connectionSize = product.connection;
    r.designation = product.designation;
    r.coilDepth = product.coilDepth;
    r.headerDimension = product.headerDimension;
    r.cost = product.cost;
    r.weight = product.weight;
    r.internalVolume = product.internalVolume;
    r.overallWidth = product.overallWidth;
    r.overallHeight = product.overallHeight;
    r.packDepth = product.packDepth;
    r.connectionDistance = product.connectionDistance;
}

// Adds the two-phase values. An evaporator returns early, so what follows applies to steam and
// condensing refrigerants.
void SingleCoilRating::FillTwoPhase(const Point& p, CoilRatingResults& r) const
{
    r.subcooling = m_in.subcooling;
    r.superheat = m_in.superheat;
    r.refrigerantPressureDrop = p.twoPhasePressureDrop / 1000.0;
    const double rhoLiquid = m_side == Side::Steam ? 950.0 : m_refrigerant->LiquidDensity();
    r.liquidFlowLh = p.massFlow / rhoLiquid * 3.6e6;
    if (m_side == Side::DirectExpansion) {
        // For an evaporator this field holds the temperature of the superheated vapour leaving the
        // coil.
        r.liquidOutletTemp = m_saturationTemp + m_in.superheat;
        r.evaporatingPressure = m_saturationPressure;
        r.condensingPressure = m_refrigerant->SaturationPressure(m_condensingTemp).value_or(0.0);
        // Sized for the entering liquid, separately from the suction connection chosen in Fill.
        const ConnectionSize& line = CoilProductModel::ConnectionFor(m_catalogue.CopperSizes(),
                                                                     p.massFlow / rhoLiquid, m_catalogue.MaxLiquidVelocity());
        // Takes the number before the first space of the size text. Text that does not start with
        // a number gives 0.
        r.distributorDiameter = line.text.section(' ', 0, 0).toDouble();
        return;
    }
    r.liquidOutletTemp = m_saturationTemp - m_in.subcooling;
    r.condensingTemp = m_saturationTemp;
    r.condensingPressure = m_saturationPressure;
    const double rhoVapour = m_side == Side::Steam ? SteamProperties::VapourDensity(m_saturationTemp)
                                                   : m_refrigerant->VapourDensity(m_saturationTemp);
    const auto& sizes = m_side == Side::Steam ? m_catalogue.ThreadedSizes() : m_catalogue.CopperSizes();
    const double maxVelocity = m_side == Side::Steam ? m_catalogue.MaxSteamVelocity() : m_catalogue.MaxSuctionVelocity();
    // Vapour needs a far larger bore than its condensate: 0.1 kg/s is 0.005 m³/s at 20 kg/m³ but
    // 0.0001 m³/s at 1000 kg/m³.
    r.connectionSizeInlet = CoilProductModel::ConnectionFor(sizes, p.massFlow / rhoVapour, maxVelocity).text;
}
