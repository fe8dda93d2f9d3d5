#pragma once
// The one rating driver of the coils the coil rater rates (water, condensing, direct expansion;
// TwoPhaseCoilRules holds what the saturated-fluid coils do differently): checks the inputs, fills the rating request, runs
// the circuit search, reads each answer through CoilErrorProtocol, chooses the geometry by cost
// when asked, copies the results, applies the size-class derating and the outlet limits. The
// kind's policy (CoilKindPolicy) carries what heating and cooling coils do differently. Also
// rates a coil with its rows and circuits fixed at an air-treatment design point. Stateless:
// every call takes a request and answers an outcome; the engine is borrowed. UI thread or any
// thread whose engine allows it.
#include "makers/coil/CoilRatingInput.h"
#include "makers/coil/CoilRatingResults.h"
#include "sections/coils/CoilRatingOutcome.h"
#include "sections/coils/CoilRatingRequest.h"

#include <optional>

class ICoilRatingEngine;

class WaterCoilRating
{
public:
    static constexpr int kMaxRows = 12;
    // Rows of a direct-expansion coil on P3012 above which the rating stands with a warning.
    static constexpr int kMaxDxRowsOnP3012 = 8;
    static constexpr double kHotAirLimit = 60.0;      // °C outlet allowed with no fan upstream
    static constexpr double kEmptyCost = 9999999.0;   // a geometry that could not be rated
    static constexpr int kMaxCircuitSteps = 64;
    static constexpr int kMaxWinterSteps = 50;
    static constexpr int kMaxPressureReruns = 5;   // condensing runs while the pressure crosses 1 bar

    // Text ids of the input check and of the results.
    static constexpr int kTextP30NotOffered = 1000001;
    static constexpr int kTextLampRefused = 47480;
    static constexpr int kTextOutsideLimits = 90153;
    static constexpr int kTextNoPressureDrop = 47560;
    static constexpr int kTextGlycolAbove50 = 47580;
    static constexpr int kTextNoAirFlow = 47620;
    static constexpr int kTextTemperatures = 47470;
    static constexpr int kTextHotInletNoFan = 30130;
    static constexpr int kTextHotOutletNoFan = 30120;
    static constexpr int kTextLiquidTemperatures = 47490;
    static constexpr int kTextTooManyRows = 30200;
    static constexpr int kTextRowsOutOfRange = 47495;
    static constexpr int kTextPitchNotOffered = 47496;
    static constexpr int kTextTubeNotOffered = 47497;
    static constexpr int kTextTargetNotReached = 47498;
    static constexpr int kTextPressureUnsettled = 47516;
    static constexpr int kTextAboveSetPoint = 47521;
    static constexpr int kTextDropAboveLimit = 47522;

    // % of the duty by which the rated coil may exceed an outlet-temperature or capacity target
    // without a word: rows come in whole steps, and a coil further above its target is told of.
    static constexpr double kSetPointMargin = 10.0;
    // Share of the target a coil throttled to its set-point may still give above it, and the
    // ratings the throttling takes at most.
    static constexpr double kSetPointTolerance = 0.002;
    static constexpr int kMaxSetPointSteps = 40;

    explicit WaterCoilRating(const ICoilRatingEngine& engine) : m_engine(engine) {}

    // The rating command: an accepted outcome holds the rated row; a refused one the first
    // message of the input check; a failed one the rater's message.
    CoilRatingOutcome Rate(const CoilRatingRequest& request) const;
    // Whether a heating target outlet temperature is capped at kHotAirLimit: water coils with no
    // fan before them, condensing coils that are not the last section of their level.
    static bool CapsHotOutlet(const CoilRatingRequest& request);
    // Whether the rated coil gives more than kSetPointMargin % above its outlet-temperature or
    // capacity target (the rows' margin of the rating).
    static bool ExceedsSetPoint(const CoilSectionRow& row, const CoilRatingResults& results);
    // A condensing coil that ends its level may heat the air to kHotAirLimit or above.
    static bool ReachesHotOutletAtLevelEnd(const CoilRatingRequest& request);

    // The input check alone: 0 when the rating may run, else the text id to show. May move the
    // tube of `row` to one that stands the liquid temperature.
    static int CheckInput(const CoilRatingRequest& request, CoilSectionRow& row);

    // The request record of the rating command for `row` (the filling rules of every coil).
    static CoilRatingInput BuildInput(const CoilRatingRequest& request, const CoilSectionRow& row);

    // The item data of the row's tube: SELTUBO, else the entry at TipoTubo; -1 when none.
    static int TubeItem(const CoilSectionRow& row);

    // The first circuits of the circuit search (target: rows, circuits chosen automatically).
    static double FirstSearchCircuits(int geometry, double finnedHeight, double rows);

    // Rates the rated coil of `request` (rows, circuits and liquid flow fixed) for an inlet
    // state (°C, % RH). With `winterTarget` (a cooling coil carrying hot water in winter) the
    // liquid flow is reduced until the outlet is within 0.05 K of it: at most kMaxWinterSteps
    // ratings, ending with kTextTargetNotReached when the flow no longer changes or the steps
    // run out. Empty results and the rater's message on failure.
    struct PointRating
    {
        std::optional<CoilRatingResults> results;
        CoilRatingMessage message;
        int ratings = 0;
    };
    PointRating RateAtPoint(const CoilRatingRequest& request, double inletTemp, double inletRh,
                            std::optional<double> winterTarget) const;

    // The duty of the rated water coil `rated` whose rows give more than kSetPointMargin % above
    // its target (`design`, the rating that chose it): its rows and circuits kept, its liquid
    // flow throttled as its valve throttles it in service until the duty meets the target
    // within kSetPointTolerance. Empty when no throttled flow rates.
    std::optional<CoilRatingResults> RateAtSetPoint(const CoilRatingRequest& request, const CoilSectionRow& rated,
                                                    const CoilRatingResults& design) const;

    // The product data of a rating's results for the rated `row` (its rows and geometry).
    static CoilProductData ProductOf(const CoilRatingResults& results, const CoilSectionRow& row);

    // Size class 2 derating of the copied results (target air outlet or rows only).
    static void ApplySizeClassDerating(const CoilKindPolicy& policy, CoilSectionRow& row);

private:
    struct Attempt
    {
        CoilRatingResults results;
        int returnValue = 0;
        int ratings = 0;
        bool pressureUnsettled = false;   // a condensing coil still crossing 1 bar after the reruns
    };
    void Call(const CoilRatingInput& in, Attempt& attempt) const;
    // Reruns a condensing coil with the pressure it returned while that crosses 1 bar, at most
    // kMaxPressureReruns times.
    void RerunWhilePressureCrosses(CoilRatingInput& in, Attempt& attempt) const;
    Attempt RateWithCircuitSearch(const CoilRatingRequest& request, const CoilSectionRow& row) const;
    bool ChooseGeometry(const CoilRatingRequest& request, CoilSectionRow& row, CoilRatingOutcome& outcome,
                        CoilRatingResults& chosen) const;
    static bool Stands(const Attempt& attempt, CoilRatingOutcome& outcome, bool report);
    static void CopyResults(const CoilRatingRequest& request, const CoilRatingResults& r, CoilSectionRow& row,
                            CoilProductData& product);
    // The duty figures of a rating (air outlet and drop, capacity, liquid flow, outlet and drop).
    static void CopyDuty(const CoilRatingResults& r, CoilSectionRow& row);
    // How far `rated` gives above the target of `row`, as a share of the target (0.1: 10 %
    // above), measured against `design`, the rating whose rows' percentage is known.
    static double ShareAboveTarget(const CoilSectionRow& row, const CoilRatingResults& design,
                                   const CoilRatingResults& rated);

    const ICoilRatingEngine& m_engine;
};
