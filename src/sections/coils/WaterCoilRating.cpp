#include "sections/coils/WaterCoilRating.h"
#include "sections/core/UnitSizeClass.h"

#include "makers/coil/CoilErrorProtocol.h"
#include "makers/coil/CoilFillingRules.h"
#include "makers/coil/CoilRatingCodes.h"
#include "sections/coils/CoilGeometryLists.h"
#include "sections/coils/ICoilRatingEngine.h"
#include "sections/coils/TwoPhaseCoilRules.h"
#include "platform/NumberUtil.h"

#include <algorithm>
#include <vector>
#include <cmath>

namespace {

constexpr int kTargetOutletTemp = 2;
constexpr int kTargetRows = 3;
constexpr int kLiquidOutletGiven = 0;
constexpr int kFailedReported = -99;
constexpr double kMinFinUsed = 0.12;        // mm, the thinnest fin the fin list re-selects
constexpr double kWinterTolerance = 0.05;   // K above the winter target still accepted
constexpr double kTwoCircuits = 2.0;
const QString kHalfInch = QStringLiteral("\u00BD\"");
const QString kThreeQuarterInch = QStringLiteral("3/4\"");

CoilChoice ChoiceOf(const CoilSectionRow& row)
{
    CoilChoice choice;
    choice.geometry = row.TipoBatt;
    choice.pitchIndex = CoilGeometryLists::PitchIndex(row.TipoBatt, row.PassoAlette);
    choice.tubeIndex = CoilGeometryLists::IndexOf(CoilGeometryLists::Tubes(row.TipoBatt), WaterCoilRating::TubeItem(row));
    choice.finIndex = row.SELALETTA >= 0 ? CoilGeometryLists::IndexOf(CoilGeometryLists::FinsFor(choice), row.SELALETTA)
                                         : row.TipoAletta;
    return choice;
}

void ApplyChoice(const CoilChoice& choice, CoilSectionRow& row)
{
    row.TipoBatt = static_cast<short>(choice.geometry);
    row.PassoAlette = CoilGeometryLists::Pitches(choice.geometry)[static_cast<size_t>(choice.pitchIndex)];
    const std::vector<CoilListItem> tubes = CoilGeometryLists::Tubes(choice.geometry);
    const std::vector<CoilListItem> fins = CoilGeometryLists::FinsFor(choice);
    row.TipoTubo = static_cast<short>(choice.tubeIndex + 1);
    row.SELTUBO = tubes[static_cast<size_t>(choice.tubeIndex)].data;
    row.TipoAletta = static_cast<short>(choice.finIndex);
    row.SELALETTA = fins[static_cast<size_t>(choice.finIndex)].data;
}

// The first tube of the list of the row's geometry meeting `accept`; its position is taken.
template <class Accept>
void MoveTube(CoilSectionRow& row, Accept accept)
{
    const std::vector<CoilListItem> tubes = CoilGeometryLists::Tubes(row.TipoBatt);
    for (size_t i = 0; i < tubes.size(); ++i) {
        if (accept(tubes[i])) {
            row.TipoTubo = static_cast<short>(i + 1);
            row.SELTUBO = tubes[i].data;
            return;
        }
    }
}

// Tubes that stand hot water: thicker copper walls with the temperature, steel above 160 °C.
// 0 when the tube stands it (perhaps after a change), else the text id refusing it.
int ApplyHotWaterTubeRules(CoilSectionRow& row)
{
    const int item = WaterCoilRating::TubeItem(row);
    const CoilListItem tube{0, item < 0 ? 0 : item};
    const int m = tube.Material();
    const double t = tube.Thickness();
    const double tlin = row.Tlin;
    const bool copper = m == 0 || m == 1;
    const auto sameMaterialAbove = [m](double limit) {
        return [m, limit](const CoilListItem& i) { return i.Material() == m && i.Thickness() > limit + 1e-9; };
    };
    if (row.Tgin < -40.0)
        return WaterCoilRating::kTextLiquidTemperatures;
    if (row.TipoBatt == CoilGeometryLists::kP3012) {
        if (tlin > 140.0)
            return WaterCoilRating::kTextLiquidTemperatures;
        if (tlin > 100.0 && tlin <= 120.0 && copper && t < 0.4 - 1e-9)
            MoveTube(row, sameMaterialAbove(0.35));
        else if (tlin > 120.0 && copper && t < 0.6 - 1e-9)
            MoveTube(row, sameMaterialAbove(0.4));
        return 0;
    }
    if (tlin > 260.0)
        return WaterCoilRating::kTextLiquidTemperatures;
    const auto steel = [](const CoilListItem& i) { return i.Material() == 4; };
    if (tlin > 160.0) {
        if (copper || (m == 3 && tlin > 230.0))
            MoveTube(row, steel);
    } else if (tlin > 120.0 && tlin <= 140.0 && copper && t < 0.75 - 1e-9) {
        MoveTube(row, sameMaterialAbove(0.4));
    } else if (tlin > 140.0 && copper && t < 1.0 - 1e-9) {
        MoveTube(row, sameMaterialAbove(0.75));
    }
    return 0;
}

int CheckOffered(const CoilSectionRow& row, double required)
{
    if (row.TipoPotenza == kTargetRows && (required < 1.0 || required > WaterCoilRating::kMaxRows))
        return WaterCoilRating::kTextRowsOutOfRange;
    const CoilChoice choice = ChoiceOf(row);
    if (choice.pitchIndex < 0 || choice.finIndex < 0 ||
        choice.finIndex >= static_cast<int>(CoilGeometryLists::FinsFor(choice).size()))
        return WaterCoilRating::kTextPitchNotOffered;
    if (choice.tubeIndex < 0)
        return WaterCoilRating::kTextTubeNotOffered;
    return 0;
}

int CheckTemperatures(const CoilRatingRequest& q, const CoilSectionRow& row)
{
    const bool targetTemp = row.TipoPotenza == kTargetOutletTemp;
    const double v = q.requiredValue;
    if (!q.policy->IsHeating()) {
        if ((targetTemp && v >= row.Tgin) || row.Tlin > row.Tgin)
            return WaterCoilRating::kTextTemperatures;
        if (row.Tgin >= WaterCoilRating::kHotAirLimit && q.noFanUpstream)
            return WaterCoilRating::kTextHotInletNoFan;
        if (targetTemp && row.Tlin >= v)
            return WaterCoilRating::kTextTemperatures;
        if (row.TipoPortLiq == kLiquidOutletGiven && row.Tlin >= row.Tlout)
            return WaterCoilRating::kTextLiquidTemperatures;
        return 0;
    }
    if (targetTemp && row.Tgin >= v)
        return WaterCoilRating::kTextTemperatures;
    // A condensing coil's target is capped at the limit instead (see CapsHotOutlet).
    if (targetTemp && v >= WaterCoilRating::kHotAirLimit && q.noFanUpstream
        && q.policy->coilFamily != CoilKindPolicy::kCondensingFamily)
        return WaterCoilRating::kTextHotOutletNoFan;
    if (row.Tgin > row.Tlin || (targetTemp && v >= row.Tlin))
        return WaterCoilRating::kTextTemperatures;
    if (row.TipoPortLiq == kLiquidOutletGiven && row.Tlout >= row.Tlin)
        return WaterCoilRating::kTextLiquidTemperatures;
    return 0;
}

void FillConstruction(const CoilRatingRequest& q, const CoilSectionRow& row, CoilRatingInput& in, double airFlow)
{
    in.geometryCode = row.TipoBatt;
    in.airInletTemp = row.Tgin;
    in.finPitch = row.PassoAlette;
    const CoilListItem fin{0, row.SELALETTA < 0 ? 0 : row.SELALETTA};
    const CoilListItem tube{0, WaterCoilRating::TubeItem(row) < 0 ? 0 : WaterCoilRating::TubeItem(row)};
    in.finMaterial = fin.Material();
    in.finThickness = CoilFillingRules::FinThickness(row.TipoBatt, fin.Material(), CoilFillingRules::ItemThickness(
                                                         static_cast<unsigned>(fin.data)), row.PassoAlette);
    in.tubeThickness = CoilFillingRules::ItemThickness(static_cast<unsigned>(tube.data));
    in.tubeMaterial = tube.Material();
    int frame = row.MATTELAIO;
    in.tubeMaterialCode = CoilFillingRules::TubeMaterialCode(tube.Material(), frame);
    in.frameMaterialCode = CoilFillingRules::FrameMaterialCode(frame);
    in.fluidCode = 1.0;
    in.coilFamily = 1.0;
    in.constantTwo = 2.0;
    in.constant25 = 25.0;
    in.constant15 = 15.0;
    in.sizeClassOption = q.sizeClass == UnitSizeClass::kSmall ? 2.0 : 0.0;
    CoilFillingRules::SetGlycol(in, row.PercGlicole, row.TipoGlic);
    if (row.FUORITUTTO != 0) {
        CoilFillingRules::SetOverallDimensions(in, q.partOuterWidth, q.partOuterHeight);
        in.airFlow = airFlow * CoilFillingRules::AirFlowDensityFactor(q.sitePressure);
        return;
    }
    const CoilFillingRules::HeightSplit split = CoilFillingRules::SplitHeight(row.ALT, airFlow);
    in.finnedLength = row.BASE;
    in.finnedHeight = split.finnedHeight;
    in.airFlow = split.airFlow * CoilFillingRules::AirFlowDensityFactor(q.sitePressure);
}

} // namespace

int WaterCoilRating::TubeItem(const CoilSectionRow& row)
{
    if (row.SELTUBO >= 0)
        return row.SELTUBO;
    const std::vector<CoilListItem> tubes = CoilGeometryLists::Tubes(row.TipoBatt);
    const int index = row.TipoTubo - 1;
    return index >= 0 && index < static_cast<int>(tubes.size()) ? tubes[static_cast<size_t>(index)].data : -1;
}

double WaterCoilRating::FirstSearchCircuits(int geometry, double finnedHeight, double rows)
{
    const double pitch = geometry == CoilGeometryLists::kP60 ? 60.0 : CoilGeometryLists::IsP40(geometry) ? 40.0 : 30.0;
    const double divisor = rows >= 8.0 ? 4.0 : 2.0;
    return std::trunc(finnedHeight * rows / pitch / divisor);
}

int WaterCoilRating::CheckInput(const CoilRatingRequest& q, CoilSectionRow& row)
{
    if (row.TipoBatt == CoilGeometryLists::kP30 && row.MARCA == CoilGeometryLists::kMakerZod)
        return kTextP30NotOffered;
    if (q.lampRefused)
        return kTextLampRefused;
    const bool targetTemp = row.TipoPotenza == kTargetOutletTemp;
    if (row.Tgin < q.minDesignTemp || row.Tgin > q.maxDesignTemp ||
        (targetTemp && (q.requiredValue < q.minDesignTemp || q.requiredValue > q.maxDesignTemp)))
        return kTextOutsideLimits;
    const bool twoPhase = q.policy->IsTwoPhase();
    if (!twoPhase && row.CIRCUITIDPMAX <= 0.0)
        return kTextNoPressureDrop;
    if (!twoPhase && row.PercGlicole > 50.0)
        return kTextGlycolAbove50;
    if (q.airFlow <= 0.0)
        return kTextNoAirFlow;
    if (const int offered = CheckOffered(row, q.requiredValue))
        return offered;
    if (twoPhase)
        return TwoPhaseCoilRules::CheckInput(q, row);
    if (const int temperatures = CheckTemperatures(q, row))
        return temperatures;
    return row.MARCA == CoilGeometryLists::kMakerZod ? ApplyHotWaterTubeRules(row) : 0;
}

bool WaterCoilRating::ExceedsSetPoint(const CoilSectionRow& row, const CoilRatingResults& results)
{
    const bool dutyTarget = row.TipoPotenza != kTargetRows;
    return dutyTarget && results.rowsPercentage && *results.rowsPercentage > kSetPointMargin;
}

bool WaterCoilRating::CapsHotOutlet(const CoilRatingRequest& q)
{
    if (!q.policy->IsHeating())
        return false;
    if (q.policy->coilFamily == CoilKindPolicy::kCondensingFamily)
        return !q.lastOnLevel;
    return q.noFanUpstream;
}

bool WaterCoilRating::ReachesHotOutletAtLevelEnd(const CoilRatingRequest& q)
{
    return q.policy->coilFamily == CoilKindPolicy::kCondensingFamily && q.lastOnLevel;
}

CoilRatingInput WaterCoilRating::BuildInput(const CoilRatingRequest& q, const CoilSectionRow& row)
{
    CoilRatingInput in;
    FillConstruction(q, row, in, q.airFlow);
    CoilFillingRules::SetAirHumidity(in, row.TipoUmgin, row.Umgin);
    CoilFillingRules::SetTarget(in, row.TipoPotenza, q.requiredValue, CapsHotOutlet(q));
    CoilFillingRules::SetLiquidQuantity(in, row.TipoPortLiq, row.Tlout);
    in.liquidInletTemp = row.Tlin;
    if (row.TipoCircuiti != 0)
        in.circuits = row.CIRCUITIDPMAX;
    else
        in.liquidDpMax = row.CIRCUITIDPMAX;
    if (q.policy->IsTwoPhase())
        TwoPhaseCoilRules::FillInput(q, row, in, false);
    return in;
}

WaterCoilRating::Attempt WaterCoilRating::RateWithCircuitSearch(const CoilRatingRequest& q, const CoilSectionRow& row) const
{
    CoilRatingInput in = BuildInput(q, row);
    const bool search = row.TipoPotenza == kTargetRows && row.TipoCircuiti == 0 && !q.policy->IsTwoPhase();
    if (search) {
        in.circuits = FirstSearchCircuits(row.TipoBatt, row.ALT, q.requiredValue);
        in.liquidDpMax = 0.0;
    }
    Attempt attempt;
    const auto rate = [&] { Call(in, attempt); };
    rate();
    if (q.policy->coilFamily == CoilKindPolicy::kCondensingFamily)
        RerunWhilePressureCrosses(in, attempt);
    for (int step = 0; search && step < kMaxCircuitSteps; ++step) {
        const CoilRatingResults& r = attempt.results;
        const bool belowLimit = r.liquidPressureDrop && row.CIRCUITIDPMAX > *r.liquidPressureDrop;
        const bool noError = !r.errorCode || *r.errorCode == 0.0;
        if (belowLimit && in.circuits > kTwoCircuits && noError) {
            in.circuits /= 2.0;
            rate();
            continue;
        }
        in.circuits *= 2.0;
        rate();
        break;
    }
    return attempt;
}

void WaterCoilRating::RerunWhilePressureCrosses(CoilRatingInput& in, Attempt& attempt) const
{
    for (int run = 0; run < kMaxPressureReruns; ++run) {
        const std::optional<CoilRatingInput> next = TwoPhaseCoilRules::NextPressureRun(in, attempt.results);
        if (!next)
            return;
        in = *next;
        Call(in, attempt);
    }
    attempt.pressureUnsettled = TwoPhaseCoilRules::NextPressureRun(in, attempt.results).has_value();
}

void WaterCoilRating::Call(const CoilRatingInput& in, Attempt& attempt) const
{
    attempt.results = CoilRatingResults();
    attempt.returnValue = m_engine.RateCoil(in, attempt.results);
    ++attempt.ratings;
}

bool WaterCoilRating::Stands(const Attempt& attempt, CoilRatingOutcome& outcome, bool report)
{
    if (attempt.pressureUnsettled) {
        if (report)
            outcome.messages.push_back({kTextPressureUnsettled, false});
        return false;
    }
    const CoilErrorProtocol::Reading reading = CoilErrorProtocol::ReadSingle(attempt.returnValue, attempt.results);
    const bool failed = reading.outcome == CoilErrorProtocol::Outcome::Failed;
    if (failed || !attempt.results.HasRequired()) {
        if (report)
            outcome.messages.push_back(CoilErrorProtocol::MessageOf(failed ? reading.code : kFailedReported));
        return false;
    }
    if (reading.outcome == CoilErrorProtocol::Outcome::StandWithMessage && report)
        outcome.messages.push_back(CoilErrorProtocol::MessageOf(reading.code));
    return true;
}

bool WaterCoilRating::ChooseGeometry(const CoilRatingRequest& q, CoilSectionRow& row, CoilRatingOutcome& outcome,
                                     CoilRatingResults& chosen) const
{
    struct Saved
    {
        CoilRatingResults results;
        CoilSectionRow row;
        double cost = kEmptyCost;
        double rows = 0.0;
    };
    const std::vector<int> order = q.policy->IsTwoPhase() ? TwoPhaseCoilRules::AutomaticOrder(q)
                                                          : std::vector<int>{CoilGeometryLists::kP3012, CoilGeometryLists::kP60,
                                                                             CoilGeometryLists::kP40};
    std::vector<Saved> saved(order.size());
    int lastError = 0;
    CoilChoice choice = ChoiceOf(row);
    choice.pitchIndex = CoilGeometryLists::PitchIndex(choice.geometry, q.policy->autoFinPitch);
    for (size_t i = 0; i < order.size(); ++i) {
        choice = CoilGeometryLists::Rebuild(choice, order[i]);
        if (q.policy->IsTwoPhase() && row.MARCA == CoilGeometryLists::kMakerZod)
            choice = CoilGeometryLists::ApplyFluidTubeRule(choice, row.TipoLiq);
        choice = CoilGeometryLists::ApplyFinTubeRules(choice);
        ApplyChoice(choice, row);
        if (const int refused = CheckInput(q, row)) {
            outcome.messages.push_back({refused, false});
            outcome.status = CoilRatingOutcome::Status::Refused;
            return false;
        }
        const Attempt attempt = RateWithCircuitSearch(q, row);
        outcome.ratings += attempt.ratings;
        saved[i].row = row;
        // In the choice a geometry stands only with a plain rating: one whose liquid drop stays
        // above the limit (2008) counts as not rated, so that it cannot win.
        const CoilErrorProtocol::Reading r = CoilErrorProtocol::ReadSingle(attempt.returnValue, attempt.results);
        if (Stands(attempt, outcome, false) && r.outcome == CoilErrorProtocol::Outcome::Stand) {
            saved[i].results = attempt.results;
            saved[i].cost = *attempt.results.cost;
            saved[i].rows = *attempt.results.rows;
        } else {
            lastError = r.code == 0 ? kFailedReported : r.code;
        }
    }
    // The last geometry against the cheapest of the others (the earlier one on equal costs); the
    // last one keeps its place on equal costs.
    const auto cheapest = std::min_element(saved.begin(), saved.end() - 1,
                                           [](const Saved& a, const Saved& b) { return a.cost < b.cost; });
    const Saved& last = saved.back();
    const bool lastTooDeep = q.policy->rowLimitInChoice && last.rows > kMaxRows;
    const Saved& best = (last.cost > cheapest->cost || lastTooDeep) ? *cheapest : last;
    if (best.cost >= kEmptyCost) {
        outcome.messages.push_back(lastError == CoilRatingCodes::kDpAboveMaximum ? CoilRatingMessage{kTextDropAboveLimit, false}
                                                                                : CoilErrorProtocol::MessageOf(lastError));
        outcome.status = CoilRatingOutcome::Status::Failed;
        return false;
    }
    row = best.row;
    chosen = best.results;
    return true;
}

void WaterCoilRating::CopyResults(const CoilRatingRequest& q, const CoilRatingResults& r, CoilSectionRow& row,
                                  CoilProductData& p)
{
    const auto v = [](const std::optional<double>& value) { return value.value_or(0.0); };
    row.Ranghi = static_cast<short>(std::trunc(v(r.rows)));
    row.NCircuiti = static_cast<short>(std::lround(v(r.circuits)));
    row.Superficie = row.Ranghi * v(r.surfacePerRow);
    CopyDuty(r, row);
    row.Velgas = q.faceVelocity;
    row.Sigla = r.designation.value_or(QString());
    row.COLLIN = r.connectionSize.value_or(QString());
    row.Spessore = static_cast<short>(std::trunc(v(r.coilDepth)));
    row.UMGIN1 = v(r.inletRh);
    row.NBatt = row.FUORITUTTO != 0 ? 1 : CoilFillingRules::SplitHeight(row.ALT, q.airFlow).nBatt;
    p = ProductOf(r, row);
    if (row.COLLIN == kHalfInch) {
        row.COLLIN = kThreeQuarterInch;
        row.Sigla = row.Sigla.left(std::max<qsizetype>(0, row.Sigla.size() - 2)) + kThreeQuarterInch;
    }
    const CoilChoice choice = ChoiceOf(row);
    const int tube = CoilGeometryLists::ReselectByThickness(CoilGeometryLists::Tubes(row.TipoBatt), choice.tubeIndex,
                                                            p.SpessoreTubo, 0.0);
    const int fin = CoilGeometryLists::ReselectByThickness(CoilGeometryLists::FinsFor(choice), choice.finIndex,
                                                           p.SpessoreAletta, kMinFinUsed);
    if (tube >= 0 && fin >= 0) {
        CoilChoice used = choice;
        used.tubeIndex = tube;
        used.finIndex = fin;
        ApplyChoice(used, row);
    }
}

void WaterCoilRating::CopyDuty(const CoilRatingResults& r, CoilSectionRow& row)
{
    const auto v = [](const std::optional<double>& value) { return value.value_or(0.0); };
    row.DpAir = v(r.airPressureDrop);
    row.Tgout = v(r.airOutletTemp);
    row.Umgout = v(r.airOutletRh);
    row.PortataLiq = v(r.liquidFlowLh);
    row.PORTATALIQKG = v(r.liquidMassFlowKgh);
    row.DpLiq = v(r.liquidPressureDrop);
    row.Velliq = v(r.liquidVelocity);
    row.Potenza = static_cast<int>(std::trunc(v(r.capacityKcal)));
    row.Condensa = v(r.condensate);
    row.RappST = v(r.sensibleRatio);
    row.TLOUT1 = v(r.liquidOutletTemp);
}

double WaterCoilRating::ShareAboveTarget(const CoilSectionRow& row, const CoilRatingResults& design,
                                         const CoilRatingResults& rated)
{
    const double designShare = 1.0 + design.rowsPercentage.value_or(0.0) / 100.0;
    if (row.TipoPotenza == kTargetOutletTemp) {
        const double designRise = design.airOutletTemp.value_or(row.Tgin) - row.Tgin;
        const double rise = rated.airOutletTemp.value_or(row.Tgin) - row.Tgin;
        return designRise == 0.0 ? 0.0 : rise / designRise * designShare - 1.0;
    }
    const double designDuty = design.capacityKcal.value_or(0.0);
    return designDuty == 0.0 ? 0.0 : rated.capacityKcal.value_or(0.0) / designDuty * designShare - 1.0;
}

std::optional<CoilRatingResults> WaterCoilRating::RateAtSetPoint(const CoilRatingRequest& q, const CoilSectionRow& rated,
                                                                 const CoilRatingResults& design) const
{
    CoilRatingInput in = BuildInput(q, rated);
    in.rowsRequired = rated.Ranghi;
    in.circuits = rated.NCircuiti;
    in.liquidDpMax = 0.0;
    in.liquidOutletTemp = 0.0;
    in.liquidFlow1 = in.liquidFlow2 = in.liquidFlow3 = 0.0;
    // The duty falls with the liquid flow: halve the span between a flow too small and one that
    // still meets the target until the duty lies within kSetPointTolerance above it.
    double tooSmall = 0.0;
    double meets = rated.PortataLiq;
    std::optional<CoilRatingResults> atSetPoint;
    for (int step = 0; step < kMaxSetPointSteps; ++step) {
        in.liquidFlowLh = (tooSmall + meets) / 2.0;
        Attempt attempt;
        Call(in, attempt);
        CoilRatingOutcome reading;
        const double above = Stands(attempt, reading, false) ? ShareAboveTarget(rated, design, attempt.results) : -1.0;
        if (above < 0.0) {
            tooSmall = in.liquidFlowLh;
            continue;
        }
        meets = in.liquidFlowLh;
        atSetPoint = attempt.results;
        if (above <= kSetPointTolerance)
            break;
    }
    return atSetPoint;
}

CoilProductData WaterCoilRating::ProductOf(const CoilRatingResults& r, const CoilSectionRow& row)
{
    const auto v = [](const std::optional<double>& value) { return value.value_or(0.0); };
    CoilProductData p;
    p.COLLOUT = r.connectionSize.value_or(row.COLLIN);
    p.DpAirSecco = v(r.dryAirPressureDrop);
    p.VolumeInterno = v(r.internalVolume);
    p.PesoBatteria = v(r.weight);
    p.CostoBatteria = v(r.cost);
    p.QuotaCollettori = v(r.headerDimension);
    const double pitch = row.TipoBatt == CoilGeometryLists::kP3012 ? 26.0 : 30.0;
    p.ProfonditaPacco = v(r.packDepth) > 0.0 ? v(r.packDepth) : (row.Ranghi - 1) * pitch;
    p.QuotaAttacchi = v(r.connectionDistance);
    p.SpessoreAletta = v(r.finThicknessUsed);
    p.SpessoreTubo = v(r.tubeThicknessUsed);
    p.PercentualeRanghi = RoundTo(1, v(r.rowsPercentage));
    p.LarghezzaTotale = v(r.overallWidth);
    p.AltezzaTotale = v(r.overallHeight);
    p.AltezzaAlettata = v(r.finnedHeight);
    p.LunghezzaAlettata = v(r.finnedLength);
    return p;
}

void WaterCoilRating::ApplySizeClassDerating(const CoilKindPolicy& policy, CoilSectionRow& row)
{
    row.Potenza = static_cast<int>(std::trunc(row.Potenza * policy.capacityFactor));
    row.DpLiq *= policy.liquidDropFactor;
    if (row.TipoPortLiq == kLiquidOutletGiven)
        row.PortataLiq *= policy.liquidFlowFactor;
    else if (row.PortataLiq > 0.0)
        row.TLOUT1 = row.Tlin + policy.outletSign * row.Potenza / (row.PortataLiq * policy.outletDivisor);
}

CoilRatingOutcome WaterCoilRating::Rate(const CoilRatingRequest& q) const
{
    CoilRatingOutcome outcome;
    outcome.row = q.row;
    CoilSectionRow& row = outcome.row;
    if (const int refused = CheckInput(q, row)) {
        outcome.messages.push_back({refused, false});
        return outcome;
    }
    CoilRatingResults results;
    if (row.TIPOSELEZIONE == 1) {
        if (!ChooseGeometry(q, row, outcome, results))
            return outcome;
    } else {
        const Attempt attempt = RateWithCircuitSearch(q, row);
        outcome.ratings += attempt.ratings;
        if (!Stands(attempt, outcome, true)) {
            outcome.status = CoilRatingOutcome::Status::Failed;
            return outcome;
        }
        results = attempt.results;
    }
    CopyResults(q, results, row, outcome.product);
    outcome.twoPhase = q.twoPhase;
    if (q.policy->IsTwoPhase())
        TwoPhaseCoilRules::CopyResults(q, results, row, outcome.twoPhase);
    if (row.Ranghi > kMaxRows || row.Ranghi < 1) {
        outcome.messages.push_back({kTextTooManyRows, false});
        outcome.status = CoilRatingOutcome::Status::Failed;
        return outcome;
    }
    if (q.policy->coilFamily == CoilKindPolicy::kDirectExpansionFamily && row.TipoBatt == CoilGeometryLists::kP3012
        && row.Ranghi > kMaxDxRowsOnP3012)
        outcome.messages.push_back({kTextTooManyRows, false});
    // Its valve holds a coil whose rows give well above the target at the target: its duty,
    // outlet air and liquid are given there, its rows' percentage still tells the margin.
    if (ExceedsSetPoint(row, results) && !q.policy->IsTwoPhase()) {
        if (const std::optional<CoilRatingResults> duty = RateAtSetPoint(q, row, results))
            CopyDuty(*duty, row);
    }
    if (q.sizeClass == UnitSizeClass::kMedium && !q.policy->IsTwoPhase() && (row.TipoPotenza == kTargetOutletTemp || row.TipoPotenza == kTargetRows))
        ApplySizeClassDerating(*q.policy, row);
    if (results.warningCode && *results.warningCode > 0.0)
        outcome.sectionMessage = CoilErrorProtocol::WarningOf(static_cast<int>(*results.warningCode)).textId;
    if (ExceedsSetPoint(row, results)) {
        outcome.messages.push_back({kTextAboveSetPoint, false});
        if (outcome.sectionMessage == 0)
            outcome.sectionMessage = kTextAboveSetPoint;
    }
    if (row.Tgout >= kHotAirLimit && q.noFanUpstream && !ReachesHotOutletAtLevelEnd(q)) {
        outcome.messages.push_back({kTextHotOutletNoFan, false});
        outcome.status = CoilRatingOutcome::Status::Failed;
        return outcome;
    }
    outcome.status = CoilRatingOutcome::Status::Accepted;
    return outcome;
}

WaterCoilRating::PointRating WaterCoilRating::RateAtPoint(const CoilRatingRequest& q, double inletTemp, double inletRh,
                                                          std::optional<double> winterTarget) const
{
    CoilSectionRow row = q.row;
    row.Tgin = inletTemp;
    CoilRatingInput in;
    FillConstruction(q, row, in, q.airFlow);
    in.airInletRh = inletRh;
    in.rowsRequired = row.Ranghi;
    in.circuits = row.NCircuiti;
    in.liquidInletTemp = row.Tlin;
    in.liquidFlowLh = row.PortataLiq;
    in.safetyMargin = (q.sizeClass == UnitSizeClass::kSmall && !q.policy->IsHeating()) ? 0.0 : row.safety;
    if (q.policy->IsTwoPhase())
        TwoPhaseCoilRules::FillInput(q, row, in, true);
    PointRating answer;
    Attempt attempt;
    const auto rate = [&] { Call(in, attempt); };
    rate();
    CoilRatingOutcome reading;
    for (int step = 1; winterTarget && step < kMaxWinterSteps; ++step) {
        if (!Stands(attempt, reading, true))
            break;
        const double excess = *attempt.results.airOutletTemp - *winterTarget;
        if (excess <= kWinterTolerance)
            break;
        const double factor = excess >= 5.0 ? 0.8 : excess >= 1.0 ? 0.9 : 0.99;
        const double flow = in.liquidFlowLh * factor;
        if (flow == in.liquidFlowLh)
            break;
        in.liquidFlowLh = flow;
        rate();
    }
    reading.messages.clear();
    answer.ratings = attempt.ratings;
    if (!Stands(attempt, reading, true)) {
        answer.message = reading.messages.empty() ? CoilRatingMessage{} : reading.messages.front();
        return answer;
    }
    if (!reading.messages.empty())
        answer.message = reading.messages.front();
    if (winterTarget && *attempt.results.airOutletTemp - *winterTarget > kWinterTolerance)
        answer.message = {kTextTargetNotReached, false};
    answer.results = attempt.results;
    return answer;
}
