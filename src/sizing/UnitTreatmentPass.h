#pragma once
// The unit's treatment pass: the sections of the supply treatment, in unit order, each handed
// the air that reaches it in one season through CBaseSect::TreatAir, from the mixture of the
// season to the supply air. Sections with a model of their own (water coils) rate themselves;
// the others pass the air on. The chart points follow every section that treated the air.
// UI thread only (the sections rate themselves).
#include "offer/COffer.h"
#include "offer/DesignAirState.h"
#include "sections/core/TreatmentStep.h"
#include "offer/pnt.h"

#include <QStringList>
#include <functional>
#include <vector>

class CBaseSect;

struct UnitTreatmentResult
{
    DesignAirState outlet;           // the air leaving the last section of the pass
    PointList points;                // the mixture first, then the state after each treating section
                                     // (a heat recovery fed mixed air first draws its outdoor stream)
    std::vector<TreatmentStep> steps;   // one per section walked, in unit order
    QStringList messages;            // sections that could not treat the air as they should
    bool treated = false;            // some section treated the air
    double heating = 0.0;            // kW given to the air by the sections
    double cooling = 0.0;            // kW taken from the air (positive)
};

namespace UnitTreatmentPass {

// Called with each section and the air that reaches it, before the section treats it.
using BeforeSection = std::function<void(CBaseSect&, const TreatmentAir&)>;

// Walks the sections from the start of the supply treatment (the unit's return position, the
// first section without a return part) to the last, starting from `mixture`. `recovery` says
// what the junction's heat recovery does (COffer::JunctionRecoveryInWalk): held in the mixture,
// it draws its chart path but leaves the air as it comes; left out, it passes the air on.
UnitTreatmentResult Run(const COffer& unit, TreatmentAir::Season season, const DesignAirState& mixture,
                        COffer::RecoveryInWalk recovery = COffer::RecoveryInWalk::Treats,
                        const BeforeSection& before = {});
// The same walk over `sections` (borrowed, in air order); `mixed` (may be null) is a section
// whose treatment the mixture already holds, `leftOut` (may be null) one the treatment leaves out.
UnitTreatmentResult Run(const std::vector<CBaseSect*>& sections, TreatmentAir::Season season,
                        const DesignAirState& mixture, const CBaseSect* mixed = nullptr,
                        const BeforeSection& before = {}, const CBaseSect* leftOut = nullptr);

} // namespace UnitTreatmentPass
