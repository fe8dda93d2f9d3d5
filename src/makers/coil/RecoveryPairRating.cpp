#include "makers/coil/RecoveryPairRating.h"

#include "makers/coil/CoilConstructionBuilder.h"
#include "makers/coil/CoilProductModel.h"
#include "makers/coil/CoilRatingCodes.h"
#include "makers/coil/CoilThermalModel.h"
#include "makers/coil/MonotoneSolver.h"
#include "platform/CGas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace CoilRatingCodes;

namespace {
constexpr double kPressure = 1.013;            // bar
constexpr double kStandardDensity = 1.20433;   // kg/m³
constexpr double kDesignLiquidVelocity = 1.0;  // m/s
constexpr int kMaxPairRows = 12;
constexpr double kReferenceOutdoor = 5.0;     // °C, EN 308 reference of the Ecodesign figure
constexpr double kReferenceExhaust = 25.0;
constexpr double kPi = std::numbers::pi;

double Efficiency(double supplyIn, double supplyOut, double exhaustIn)
{
    return (supplyOut - supplyIn) / (exhaustIn - supplyIn);
}
}

RecoveryPairRating::RecoveryPairRating(const CoilCatalogue& catalogue, const RecoveryCoilInput& input)
    : m_catalogue(catalogue), m_in(input)
{
}

void RecoveryPairRating::SetAir(Side& side, double t, double rh) const
{
    CGas gas;
    side.airTemp = t;
    side.airX = rh > 0.0 ? gas.GetHumidityRatio(t, std::min(rh, 100.0), kPressure) / 1000.0 : 0.0;
    side.dryMassFlow = side.airFlow * kStandardDensity / 3600.0 / (1.0 + side.airX);
}

int RecoveryPairRating::PrepareSide(bool supply, Side& side) const
{
    const RecoveryCoilInput& in = m_in;
    CoilDesign design;
    design.geometryCode = static_cast<int>(supply ? in.supplyGeometry : in.exhaustGeometry);
    design.tubeListMaterial = static_cast<int>(supply ? in.supplyTubeCode : in.exhaustTubeCode);
    design.tubeWall = supply ? in.supplyTubeThickness : in.exhaustTubeThickness;
    design.finMaterial = static_cast<int>(supply ? in.supplyFinCode : in.exhaustFinCode);
    design.finThickness = supply ? in.supplyFinThickness : in.exhaustFinThickness;
    design.finPitch = supply ? in.supplyFinPitch : in.exhaustFinPitch;
    const double length = supply ? in.supplyFinnedLength : in.exhaustFinnedLength;
    const double height = supply ? in.supplyFinnedHeight : in.exhaustFinnedHeight;
    if (in.outerDimensionMode == 1.0) {
        design.freeWidth = length;
        design.freeHeight = height;
    } else {
        design.finnedLength = length;
        design.finnedHeight = height;
    }
    design.frameCode = static_cast<int>(supply ? in.supplyFrameCode : in.exhaustFrameCode);
    design.safetyMargin = in.safetyMargin;
    if (const int code = CoilConstructionBuilder(m_catalogue).Build(design, side.coil, side.frame))
        return code;
    const double rows = supply ? in.supplyRows : in.exhaustRows;
    side.airFlow = supply ? in.supplyAirFlow : in.exhaustAirFlow;
    if (rows < 1.0 || side.airFlow <= 0.0)
        return kPairInvalidRequest;
    side.coil.rows = static_cast<int>(std::min<double>(std::round(rows), kMaxPairRows));
    side.circuits = supply ? in.supplyCircuits : in.exhaustCircuits;
    SetAir(side, supply ? in.supplyAirInletTemp : in.exhaustAirInletTemp, supply ? in.supplyAirInletRh : in.exhaustAirInletRh);
    const double face = side.airFlow / 3600.0 / (side.coil.finnedLength * side.coil.finnedHeight);
    if (face < kMinFaceVelocity)
        return kFaceVelocityLow;
    return face > kMaxFaceVelocity ? kFaceVelocityHigh : kNone;
}

std::optional<RecoveryPairRating::LoopState> RecoveryPairRating::SolveLoop(const Side& supply, const Side& exhaust,
                                                                           double massFlow) const
{
    const CoilThermalModel supplyModel(supply.coil, {supply.airTemp, supply.airX, supply.dryMassFlow});
    const CoilThermalModel exhaustModel(exhaust.coil, {exhaust.airTemp, exhaust.airX, exhaust.dryMassFlow});
    bool failed = false;
    auto rate = [&](const CoilThermalModel& model, double tIn, double airTemp, double airX) {
        if (auto o = model.RateLiquid(m_liquid, tIn, massFlow, 0.5 * (supply.airTemp + exhaust.airTemp)))
            return *o;
        failed = failed || std::fabs(tIn - airTemp) >= 1e-6;
        CoilOutcome none;            // liquid at the air temperature: no duty
        none.airOutletTemp = airTemp;
        none.airOutletX = airX;
        none.liquidOutletTemp = tIn;
        return none;
    };
    LoopState state;
    auto residual = [&](double tIn) {
        state.supplyLiquidIn = tIn;
        state.supply = rate(supplyModel, tIn, supply.airTemp, supply.airX);
        state.exhaust = rate(exhaustModel, state.supply.liquidOutletTemp, exhaust.airTemp, exhaust.airX);
        return state.exhaust.liquidOutletTemp - tIn;
    };
    const double lo = std::min(supply.airTemp, exhaust.airTemp);
    const double hi = std::max(supply.airTemp, exhaust.airTemp);
    const auto tIn = MonotoneSolver::Solve(residual, lo, hi, 1e-4, 100);
    if (!tIn || failed)
        return std::nullopt;
    residual(*tIn);
    return state;
}

double RecoveryPairRating::LoopMassFlow(const Side& supply, const Side& exhaust) const
{
    const double tMean = 0.5 * (supply.airTemp + exhaust.airTemp);
    const LiquidState s = m_liquid.At(tMean);
    if (m_in.supplyLiquidFlow > 0.0)
        return m_in.supplyLiquidFlow / 3.6e6 * s.density;
    // Balanced loop: the liquid carries the capacity rate of the smaller air stream.
    const double cAir = std::min(supply.dryMassFlow, exhaust.dryMassFlow) * 1006.0;
    return cAir / s.cp;
}

double RecoveryPairRating::ChooseCircuits(const Side& side, double massFlow) const
{
    if (side.circuits > 0.0)
        return side.circuits;
    const double di = side.coil.family->tubeOuterDiameter / 1000.0 - 2.0 * side.coil.tubeWall;
    const double rho = m_liquid.At(side.airTemp).density;
    const double circuits = massFlow / (rho * kPi * di * di / 4.0 * kDesignLiquidVelocity);
    return std::clamp(std::round(circuits), 1.0, static_cast<double>(side.coil.tubesPerRow));
}

int RecoveryPairRating::RateWinter(Side& supply, Side& exhaust, double& massFlow, LoopState& state) const
{
    massFlow = LoopMassFlow(supply, exhaust);
    supply.coil.circuits = ChooseCircuits(supply, massFlow);
    exhaust.coil.circuits = ChooseCircuits(exhaust, massFlow);
    const double minEfficiency = m_in.minEfficiency / 100.0;
    for (;;) {
        auto loop = SolveLoop(supply, exhaust, massFlow);
        // More circuits while the liquid pressure drop is above its limit (bounded by the tubes).
        for (int step = 0; loop && m_in.liquidDpMax > 0.0 && step < 12; ++step) {
            const bool supplyOver = loop->supply.liquidPressureDrop / 1000.0 > m_in.liquidDpMax
                                 && supply.circuits == 0.0 && supply.coil.circuits < supply.coil.tubesPerRow;
            const bool exhaustOver = loop->exhaust.liquidPressureDrop / 1000.0 > m_in.liquidDpMax
                                  && exhaust.circuits == 0.0 && exhaust.coil.circuits < exhaust.coil.tubesPerRow;
            if (!supplyOver && !exhaustOver)
                break;
            if (supplyOver)
                supply.coil.circuits = std::min<double>(supply.coil.tubesPerRow, std::ceil(supply.coil.circuits * 1.25));
            if (exhaustOver)
                exhaust.coil.circuits = std::min<double>(exhaust.coil.tubesPerRow, std::ceil(exhaust.coil.circuits * 1.25));
            loop = SolveLoop(supply, exhaust, massFlow);
        }
        if (!loop)
            return kNoSolution;
        state = *loop;
        const double eff = Efficiency(supply.airTemp, state.supply.airOutletTemp, exhaust.airTemp);
        if (minEfficiency <= 0.0 || eff >= minEfficiency)
            return kNone;
        if (supply.coil.rows >= kMaxPairRows && exhaust.coil.rows >= kMaxPairRows)
            return kMinEfficiencyNotReached;
        supply.coil.rows = std::min(supply.coil.rows + 1, kMaxPairRows);
        exhaust.coil.rows = std::min(exhaust.coil.rows + 1, kMaxPairRows);
    }
}

int RecoveryPairRating::Run()
{
    m_summer.reset();
    m_winter = RecoveryCoilResults{};
    const bool glycol = m_in.glycolPercentA > 0.0 || m_in.glycolPercentB > 0.0;
    if (glycol) {
        const auto family = m_in.glycolFamily == 2.0 ? LiquidProperties::Glycol::Propylene : LiquidProperties::Glycol::Ethylene;
        const double fraction = m_in.glycolPercentA > 0.0 ? LiquidProperties::MassFractionFromVolume(family, m_in.glycolPercentA)
                                                          : m_in.glycolPercentB / 100.0;
        if (fraction > 0.6)
            return kGlycolRange;
        m_liquid = LiquidProperties(family, fraction);
    }
    Side supply, exhaust;
    if (const int code = PrepareSide(true, supply))
        return code;
    if (const int code = PrepareSide(false, exhaust))
        return code;
    if (std::fabs(exhaust.airTemp - supply.airTemp) < 0.5)
        return kPairNoTemperatureDifference;
    if (std::min(supply.airTemp, exhaust.airTemp) <= m_liquid.FreezingPoint() + 0.5)
        return kFreezing;

    double massFlow = 0.0;
    LoopState state;
    if (const int code = RateWinter(supply, exhaust, massFlow, state))
        return code;
    m_winter = Collect(supply, exhaust, state, massFlow);

    // Ecodesign figure (EN 308, as the plates and wheels are rated): the same pair with dry air at
    // the reference 5 °C outdoor and 25 °C extract, the exhaust flow equal to the supply flow and
    // the loop carrying the balanced flows' capacity.
    Side drySupply = supply, dryExhaust = exhaust;
    dryExhaust.airFlow = supply.airFlow;
    SetAir(drySupply, kReferenceOutdoor, 0.0);
    SetAir(dryExhaust, kReferenceExhaust, 0.0);
    if (const auto dry = SolveLoop(drySupply, dryExhaust, LoopMassFlow(drySupply, dryExhaust)))
        m_winter.secondEfficiency = Efficiency(kReferenceOutdoor, dry->supply.airOutletTemp, kReferenceExhaust);

    if (m_in.summerCase == 1.0) {
        Side summerSupply = supply, summerExhaust = exhaust;
        SetAir(summerSupply, m_in.summerSupplyInletTemp, m_in.summerSupplyInletRh);
        SetAir(summerExhaust, m_in.summerExhaustInletTemp, m_in.summerExhaustInletRh);
        LoopState summer;
        summer.supply.airOutletTemp = summerSupply.airTemp;
        summer.supply.airOutletX = summerSupply.airX;
        summer.exhaust.airOutletTemp = summerExhaust.airTemp;
        summer.exhaust.airOutletX = summerExhaust.airX;
        if (std::fabs(summerExhaust.airTemp - summerSupply.airTemp) >= 0.5) {
            const auto loop = SolveLoop(summerSupply, summerExhaust, massFlow);
            if (!loop)
                return kNoSolution;
            summer = *loop;
        }
        m_summer = Collect(summerSupply, summerExhaust, summer, massFlow);
    }
    const double velocity = std::max(m_winter.supply.liquidVelocity.value_or(0.0), m_winter.exhaust.liquidVelocity.value_or(0.0));
    if (velocity > 2.5)
        return kHighLiquidVelocityWarning;
    return velocity < 0.3 ? kLowLiquidVelocityWarning : kNone;
}

RecoveryCoilResults RecoveryPairRating::Collect(const Side& supply, const Side& exhaust, const LoopState& state,
                                                double massFlow) const
{
    RecoveryCoilResults r;
    const double span = exhaust.airTemp - supply.airTemp;
    const double supplyEff = std::fabs(span) < 0.5 ? 0.0 : (state.supply.airOutletTemp - supply.airTemp) / span;
    const double exhaustEff = std::fabs(span) < 0.5 ? 0.0 : (exhaust.airTemp - state.exhaust.airOutletTemp) / span;
    r.supply = CollectSide(supply, state.supply, state.supplyLiquidIn, supplyEff, massFlow);
    r.exhaust = CollectSide(exhaust, state.exhaust, state.supply.liquidOutletTemp, exhaustEff, massFlow);
    return r;
}

RecoveryCoilSideResults RecoveryPairRating::CollectSide(const Side& side, const CoilOutcome& o, double liquidIn,
                                                        double efficiency, double massFlow) const
{
    CGas gas;
    RecoveryCoilSideResults r;
    const double rho = m_liquid.At(liquidIn).density;
    const double capacity = std::fabs(o.capacity);
    r.efficiency = efficiency;
    r.capacityKw = capacity / 1000.0;
    r.rows = side.coil.rows;
    r.circuits = side.coil.circuits;
    r.liquidVelocity = o.liquidVelocity;
    r.liquidPressureDrop = o.liquidPressureDrop / 1000.0;
    r.liquidFlowLh = massFlow / rho * 3.6e6;
    r.liquidInletTemp = liquidIn;
    r.liquidOutletTemp = o.liquidOutletTemp;
    r.airOutletTemp = o.airOutletTemp;
    r.airOutletRh = std::min(100.0, gas.GetRelHumidity(o.airOutletTemp, o.airOutletX * 1000.0, kPressure));
    const CoilThermalModel model(side.coil, {side.airTemp, side.airX, side.dryMassFlow});
    r.airPressureDrop = model.AirPressureDrop(o.wetRows);
    r.dryAirPressureDrop = model.AirPressureDrop(0);
    r.condensate = std::max(0.0, o.condensate) * 3600.0;
    r.surface = model.OuterAreaPerRow() * side.coil.rows;
    r.sensibleRatio = capacity > 0.0 ? std::fabs(o.sensible) / capacity : 1.0;
    const ConnectionSize& connection =
        CoilProductModel::ConnectionFor(m_catalogue.ThreadedSizes(), massFlow / rho, m_catalogue.MaxLiquidVelocity());
    const CoilProduct product = CoilProductModel::Build(side.coil, *side.frame, connection, QStringLiteral("AC"));
    r.cost = product.cost;
    r.designation = product.designation;
    r.overallWidth = product.overallWidth;
    r.overallHeight = product.overallHeight;
    r.headerDimension = product.headerDimension;
    r.packDepth = product.packDepth;
    r.connectionHeight = product.connectionDistance;
    r.coilDepth = product.coilDepth;
    r.finThickness = side.coil.finThickness * 1000.0;
    r.tubeThickness = side.coil.tubeWall * 1000.0;
    r.weight = product.weight;
    r.internalVolume = product.internalVolume;
    r.connectionSize = product.connection;
    r.finnedHeight = side.coil.finnedHeight * 1000.0;
    r.finnedLength = side.coil.finnedLength * 1000.0;
    return r;
}
