#pragma once
// The check of a rated water coil at a second operating point: a cooling coil carrying hot water
// in winter, or a post-heating coil in the season it is not sized in. The coil is rated as built
// by its last design rating (geometry, fins, tubes, rows, circuits, finned length and height)
// for the check's air inlet, liquid inlet and liquid outlet temperature or flow; no target, no
// overall dimensions. The answer is read through CoilErrorProtocol. Stateless; the engine is
// borrowed. UI thread or any thread whose engine allows it.
#include "makers/coil/CoilRatingInput.h"
#include "makers/coil/CoilRatingMessage.h"
#include "makers/coil/CoilRatingResults.h"
#include "sections/coils/CoilProductData.h"
#include "sections/coils/CoilSectionRow.h"

#include <optional>

class ICoilRatingEngine;

class CoilCheckRating
{
public:
    // The liquid quantity of the check: its outlet temperature (°C) or its flow (l/h).
    enum class LiquidForm { OutletTemp = 0, Flow = 1 };

    static constexpr int kTextLiquidTemperatures = 47490;
    static constexpr double kCopperTubeLimit = 160.0;     // °C on P60 and P40 without steel tubes
    static constexpr double kSteelTubeLimit = 260.0;      // °C on P60 and P40
    static constexpr double kP3012Limit = 140.0;          // °C
    static constexpr int kSteelTube = 4;

    enum class Status {
        Skipped,   // the air is not colder than the liquid: nothing to rate
        Refused,   // the coil's tubes do not stand the design liquid temperature
        Failed,    // the rater gave no rating
        Rated
    };

    struct Answer
    {
        Status status = Status::Skipped;
        std::optional<CoilRatingResults> results;   // only when Rated
        CoilRatingMessage message;                  // of a refusal, a failure or a rating with a warning
    };

    static constexpr double kMinLiquidVelocity = 0.5;   // m/s, a slower or faster check is flagged
    static constexpr double kMaxLiquidVelocity = 2.0;   // m/s
    static bool VelocityOutsideRange(double velocity)
    {
        return velocity < kMinLiquidVelocity || velocity > kMaxLiquidVelocity;
    }

    explicit CoilCheckRating(const ICoilRatingEngine& engine) : m_engine(engine) {}

    // Rates `row` (its check inputs TGINVER, UMGINVER, TLINVER, PORTATALIQVER) as built with
    // `product` for `airFlow` m³/h at site pressure `sitePressure` Pa.
    Answer Rate(const CoilSectionRow& row, const CoilProductData& product, LiquidForm form, double airFlow,
                double sitePressure) const;

    // 0 when the tubes of `row` stand its design liquid inlet temperature, else the text id.
    static int CheckTubeLimits(const CoilSectionRow& row);

    // The request record of the check.
    static CoilRatingInput BuildInput(const CoilSectionRow& row, const CoilProductData& product, LiquidForm form,
                                      double airFlow, double sitePressure);

private:
    const ICoilRatingEngine& m_engine;
};
