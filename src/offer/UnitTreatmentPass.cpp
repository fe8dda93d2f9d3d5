#include "offer/UnitTreatmentPass.h"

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

using StepFunction = std::function<TreatmentStep(CBaseSect&, const TreatmentAir&)>;

std::vector<CBaseSect*> SupplySections(const COffer& unit)
{
    std::vector<CBaseSect*> sections;
    for (int i = std::max(0, unit.GetPosRipresa()); i < unit.GetSectionCount(); ++i) {
        if (CBaseSect* section = unit.GetSectionAt(i))
            sections.push_back(section);
    }
    return sections;
}

UnitTreatmentResult Walk(const std::vector<CBaseSect*>& sections, TreatmentAir::Season season,
                         const DesignAirState& mixture, const CBaseSect* mixed, const CBaseSect* leftOut,
                         const StepFunction& stepOf)
{
    const bool winter = season == TreatmentAir::Season::Winter;
    UnitTreatmentResult result;
    TreatmentAir air{mixture.dTemp, mixture.dHumidity, mixture.dAirFlow};
    result.points.push_back(PointOf(air, winter, true));
    for (CBaseSect* section : sections) {
        result.sections.push_back(section);
        result.inlets.push_back(air);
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
        TreatmentStep step = stepOf(*section, air);
        if (!step.ok)
            result.messages << step.message;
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
    result.outlet = {air.temp, air.humidity, air.airFlow};
    return result;
}

const CBaseSect* Junction(const COffer& unit, COffer::RecoveryInWalk recovery, COffer::RecoveryInWalk which)
{
    return recovery == which ? unit.GetJunctionRecovery() : nullptr;
}

} // namespace

std::optional<TreatmentAir> UnitTreatmentResult::InletOf(const CBaseSect* section) const
{
    const auto found = std::find(sections.begin(), sections.end(), section);
    if (found == sections.end())
        return std::nullopt;
    return inlets[static_cast<size_t>(found - sections.begin())];
}

namespace UnitTreatmentPass {

UnitTreatmentResult Run(const COffer& unit, TreatmentAir::Season season, const DesignAirState& mixture,
                        COffer::RecoveryInWalk recovery)
{
    return Run(SupplySections(unit), season, mixture, Junction(unit, recovery, COffer::RecoveryInWalk::InMixture),
               Junction(unit, recovery, COffer::RecoveryInWalk::LeftOut));
}

UnitTreatmentResult Run(const std::vector<CBaseSect*>& sections, TreatmentAir::Season season,
                        const DesignAirState& mixture, const CBaseSect* mixed, const CBaseSect* leftOut)
{
    return Walk(sections, season, mixture, mixed, leftOut,
                [season](CBaseSect& section, const TreatmentAir& air) { return section.TakeTreatedAir(air, season); });
}

UnitTreatmentResult Preview(const COffer& unit, TreatmentAir::Season season, const DesignAirState& mixture,
                            COffer::RecoveryInWalk recovery, const StepOf& stepOf)
{
    return Walk(SupplySections(unit), season, mixture, Junction(unit, recovery, COffer::RecoveryInWalk::InMixture),
                Junction(unit, recovery, COffer::RecoveryInWalk::LeftOut),
                [season, &stepOf](CBaseSect& section, const TreatmentAir& air) {
                    if (stepOf) {
                        if (std::optional<TreatmentStep> step = stepOf(section, air))
                            return *step;
                    }
                    return section.TreatAir(air, season);
                });
}

} // namespace UnitTreatmentPass
