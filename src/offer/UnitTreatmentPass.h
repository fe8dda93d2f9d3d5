#pragma once
// The unit's treatment pass: the sections of the supply treatment, in unit order, each handed
// the air that reaches it in one season, from the mixture of the season to the supply air.
// Sections with a model of their own (coils, humidifiers, recoveries) treat it; the others pass
// it on. The chart points follow every section that treated the air. Two forms: Preview only
// computes what the sections do (nothing of the unit or its sections changes), Run is the
// committed treatment, in which each section also takes the air it was handed
// (CBaseSect::TakeTreatedAir: a humidifier its inlet state, a coil its check).
// UI thread only (the sections rate themselves).
#include "offer/COffer.h"
#include "offer/DesignAirState.h"
#include "sections/core/TreatmentStep.h"
#include "offer/pnt.h"

#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

class CBaseSect;

struct UnitTreatmentResult
{
    DesignAirState outlet;           // the air leaving the last section of the pass
    PointList points;                // the mixture first, then the state after each treating section
                                     // (a heat recovery fed mixed air first draws its outdoor stream)
    std::vector<const CBaseSect*> sections;   // the sections walked, in unit order
    std::vector<TreatmentAir> inlets;         // the air that reached each of them
    std::vector<TreatmentStep> steps;         // what each did to it
    QStringList messages;            // sections that could not treat the air as they should
    bool treated = false;            // some section treated the air
    double heating = 0.0;            // kW given to the air by the sections
    double cooling = 0.0;            // kW taken from the air (positive)

    // The air that reached `section` in the pass; none when the pass did not walk it.
    std::optional<TreatmentAir> InletOf(const CBaseSect* section) const;
};

namespace UnitTreatmentPass {

// A section's step in a preview in place of its own TreatAir (a plan that holds another rating
// for it); none: the section treats the air itself.
using StepOf = std::function<std::optional<TreatmentStep>(CBaseSect&, const TreatmentAir&)>;

// The committed pass over the unit's supply treatment (from the unit's return position, the first
// section without a return part, to the last), starting from `mixture`. `recovery` says what the
// junction's heat recovery does (COffer::JunctionRecoveryInWalk): held in the mixture, it draws its
// chart path but leaves the air as it comes; left out, it passes the air on.
UnitTreatmentResult Run(const COffer& unit, TreatmentAir::Season season, const DesignAirState& mixture,
                        COffer::RecoveryInWalk recovery = COffer::RecoveryInWalk::Treats);
// The same committed pass over `sections` (borrowed, in air order); `mixed` (may be null) is a
// section whose treatment the mixture already holds, `leftOut` (may be null) one the treatment
// leaves out.
UnitTreatmentResult Run(const std::vector<CBaseSect*>& sections, TreatmentAir::Season season,
                        const DesignAirState& mixture, const CBaseSect* mixed = nullptr,
                        const CBaseSect* leftOut = nullptr);
// The pass as it would go, changing nothing; `stepOf` may answer sections' steps.
UnitTreatmentResult Preview(const COffer& unit, TreatmentAir::Season season, const DesignAirState& mixture,
                            COffer::RecoveryInWalk recovery, const StepOf& stepOf = {});

} // namespace UnitTreatmentPass
