#include "sizing/UnitTreatmentPass.h"

#include "offer/COffer.h"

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

UnitTreatmentResult Run(const COffer& unit, TreatmentAir::Season season, const DesignAirState& mixture)
{
    std::vector<CBaseSect*> sections;
    for (int i = std::max(0, unit.GetPosRipresa()); i < unit.GetSectionCount(); ++i) {
        if (CBaseSect* section = unit.GetSectionAt(i))
            sections.push_back(section);
    }
    return Run(sections, season, mixture);
}

UnitTreatmentResult Run(const std::vector<CBaseSect*>& sections, TreatmentAir::Season season,
                        const DesignAirState& mixture)
{
    const bool winter = season == TreatmentAir::Season::Winter;
    UnitTreatmentResult result;
    TreatmentAir air{mixture.dTemp, mixture.dHumidity, mixture.dAirFlow};
    result.points.push_back(PointOf(air, winter, true));
    for (CBaseSect* section : sections) {
        TreatmentStep step = section->TreatAir(air, season);
        if (!step.ok)
            result.messages << step.message;
        if (step.treated) {
            result.treated = true;
            air = step.outlet;
            result.points.push_back(PointOf(air, winter, false));
            (step.capacity >= 0.0 ? result.heating : result.cooling) += std::abs(step.capacity);
        }
        result.steps.push_back(std::move(step));
    }
    result.outlet = {air.temp, air.humidity, air.airFlow};
    return result;
}

} // namespace UnitTreatmentPass
