#pragma once
// Sizes the unit's coils for its air treatment. The treatment walks the unit in summer and then
// in winter from each season's mixture; every coil of that season (water, condensing,
// direct-expansion, the deck coils of a multizone at the air reaching it) takes the air the
// section before it hands on as its design inlet and the treatment's target for its place (a
// target the user set stays), and is rated again where that design point changed or where it is
// not rated (a new coil, a refused one); an electric heater takes the air as its inlet. A coil on
// the return side behind the recovery takes the outdoor air of its season. Each season's line
// then runs through the coils as the design leaves them, with the checks the treatment asks for
// (the cooling coil in winter, the winter-sized post-heater in summer).
// Plan works all of it out without changing anything, so that the user can be told what the
// treatment changes before it is applied; Apply makes it so: the coils take their new inputs and
// ratings, the committed treatment walks both seasons (the checks and humidifiers keep what they
// were handed) and leaves its outlets and chart points in the unit. UI thread only.
#include "offer/DesignAirState.h"
#include "offer/UnitTreatmentPass.h"
#include "offer/pnt.h"
#include "sections/coils/CBatteriaSect.h"
#include "sections/core/TreatmentSettings.h"

#include <QStringList>
#include <optional>
#include <vector>

class CBatteriaElettricaSect;
class COffer;
class ICoilRatingEngine;

// The outdoor and recirculated design states of both seasons as the treatment takes them (the
// winter flows those of summer when the unit mixes or recovers heat).
struct TreatmentDesignStates
{
    DesignAirState winterOutdoor, winterRoom, summerOutdoor, summerRoom;

    static TreatmentDesignStates Of(const COffer& unit);
};

struct TreatmentDesign
{
    // A coil the design gives new inputs, and their rating when the coil is rated again.
    struct CoilChange
    {
        CBatteriaSect* coil = nullptr;
        CBatteriaSect::DesignInputs inputs;
        std::optional<CoilRatingOutcome> outcome;
    };
    // An electric heater and the air it takes as its inlet.
    struct HeaterChange
    {
        CBatteriaElettricaSect* heater = nullptr;
        TreatmentAir inlet;
        int season = 0;   // 0 winter, 1 summer (its winter flag)
    };

    std::vector<CoilChange> coils;
    std::vector<HeaterChange> heaters;
    UnitTreatmentResult winter;   // the lines the treatment gives with these changes
    UnitTreatmentResult summer;
    QStringList messages;         // coils not rated at their new design points, sections that could not treat the air

    // What applying the design changes for the user, one line per coil rated again (designation
    // and price before and after in currency `idValuta` with the notices its rating stands with,
    // or why it is not rated), in the interface language; empty when no rating changes.
    QStringList Describe(int idValuta, bool sizeChosen) const;
};

namespace UnitTreatmentDesign {

// The design of the unit's coils for the treatment `settings` and design `states`; nothing of
// the unit or its sections changes.
TreatmentDesign Plan(COffer& unit, const TreatmentSettings& settings, const TreatmentDesignStates& states,
                     const ICoilRatingEngine& engine);
// Applies `design` (planned for the unit's stored treatment) and commits the treatment; returns
// the messages of the coils that could not be rated, that could not treat the air, of the
// heaters that refused their inlet, and of the checks that failed.
QStringList Apply(COffer& unit, const TreatmentDesign& design);
// A season's chart line: its outdoor air and, where the unit's recovery takes it first, the
// recovered outdoor air, where the mixture that starts `line` hides them; then `line`.
PointList SeasonPoints(const COffer& unit, TreatmentAir::Season season, const DesignAirState& outdoor,
                       const PointList& line);
// The chart of a treatment from the lines of both seasons: each season's line (SeasonPoints),
// the mixing lines where the recovery does not mix (TreatmentMixingLines), and the pair of
// states of each check printed with its coil that the lines do not run through.
PointList ChartPoints(const COffer& unit, const TreatmentSettings& settings, const TreatmentDesignStates& states,
                      const PointList& winterLine, const PointList& summerLine);
// The stored treatment of the unit applied: the heat recoveries take the new design states of
// both streams and rate their chosen exchanger at them (a recovery whose exchanger is no longer
// a solution is named); then, while the treatment is defined, the coils are designed for it and
// the treatment committed (Plan, Apply). The unit's price no longer holds.
QStringList Run(COffer& unit, const ICoilRatingEngine& engine);

} // namespace UnitTreatmentDesign
