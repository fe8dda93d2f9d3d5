/*
 * Carries the air of one season through a row of sections, each receiving what the one before it
 * left, and collects steps, chart points, messages and power on the way. The overload for a unit
 * picks the supply sections and turns the role of the junction's recovery into one of two special
 * sections, `mixed` or `leftOut`; the other overload does the walk.
 */
#include "sizing/UnitTreatmentPass.h"

#include "offer/COffer.h"
#include "sections/recovery/CRecuperatoreSect.h"

#include <algorithm>

namespace {

pnt PointOf(const TreatmentAir& air, bool winter, bool penUp)
{
    pnt point;
    point.temp = air.temp;
    point.rh = air.humidity;
    point.winter = winter;
    point.penUp = penUp;
    return point;
}

} // namespace

namespace UnitTreatmentPass {

UnitTreatmentResult Run(const COffer& unit, TreatmentAir::Season season, const DesignAirState& mixture,
                        COffer::RecoveryInWalk recovery, const BeforeSection& before)
{
    std::vector<CBaseSect*> sections;
    // A negative return position counts as 0, so the walk then covers the whole unit.
    for (int i = std::max(0, unit.GetPosRipresa()); i < unit.GetSectionCount(); ++i) {
        if (CBaseSect* section = unit.GetSectionAt(i))
            sections.push_back(section);
    }
    const CBaseSect* junction = unit.GetJunctionRecovery();
    // At most one of the two pointers is set; when the recovery treats the air itself both are
    // null and it is walked like any other section.
    return Run(sections, season, mixture, recovery == COffer::RecoveryInWalk::InMixture ? junction : nullptr, before,
               recovery == COffer::RecoveryInWalk::LeftOut ? junction : nullptr);
}

UnitTreatmentResult Run(const std::vector<CBaseSect*>& sections, TreatmentAir::Season season,
                        const DesignAirState& mixture, const CBaseSect* mixed, const BeforeSection& before,
                        const CBaseSect* leftOut)
{
    const bool winter = season == TreatmentAir::Season::Winter;
    UnitTreatmentResult result;
    TreatmentAir air{mixture.dTemp, mixture.dHumidity, mixture.dAirFlow};
    result.points.push_back(PointOf(air, winter, true));
    for (CBaseSect* section : sections) {
        // Tested before the chart path is asked for, so a recovery left out draws nothing. It
        // still adds a step, which keeps steps[i] matched to sections[i].
        if (section == leftOut) {
            result.steps.push_back(TreatmentStep::PassThrough(air));
            continue;
        }
        // A heat recovery that receives mixed air draws the outdoor stream's own line ("E" to
        // the exchanger's outlet) before the mixture ("M") it gives.
        const auto* recovery = dynamic_cast<const CRecuperatoreSect*>(section);
        const std::vector<TreatmentAir> path = recovery ? recovery->ChartPath(air, season) : std::vector<TreatmentAir>();
        for (size_t i = 0; i < path.size(); ++i) {
            result.points.push_back(PointOf(path[i], winter, i == 0));
            if (i == 0)
                result.points.back().label = QStringLiteral("E");
        }
        if (section == mixed) {
            // The mixture entering the walk is already the one the recovery gives.
            if (!path.empty()) {
                result.points.push_back(PointOf(air, winter, false));
                result.points.back().label = QStringLiteral("M");
            }
            result.steps.push_back(TreatmentStep::PassThrough(air));
            continue;
        }
        // Runs just before the treatment, so what it changes in the section takes effect in this
        // step. It is not called for the mixed or the left-out section.
        if (before)
            before(*section, air);
        TreatmentStep step = section->TreatAir(air, season);
        // Separate from `treated`: a section can report a problem and still change the air.
        if (!step.ok)
            result.messages << step.message;
        // An untreated step leaves the air as it was and adds no point.
        if (step.treated) {
            result.treated = true;
            air = step.outlet;
            result.points.push_back(PointOf(air, winter, false));
            if (!path.empty())
                result.points.back().label = QStringLiteral("M");
            (step.capacity >= 0.0 ? result.heating : result.cooling) += std::abs(step.capacity);
        }
        result.steps.push_back(std::move(step));
    }
    // Without any treating section this is the mixture unchanged.
    result.outlet = {air.temp, air.humidity, air.airFlow};
    return result;
}

} // namespace UnitTreatmentPass
