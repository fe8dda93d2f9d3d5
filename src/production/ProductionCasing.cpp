/*
 * Gathers the casing measures of one series and panel thickness code into a single value and
 * answers profile offsets from it. Make checks the series before it looks anything up, Of feeds it
 * from a unit's geometry, and the offset methods hand the stored series and code back to
 * SeriesConstants.
 */
#include "production/ProductionCasing.h"

#include "offer/COffer.h"
#include "production/ModuleFace.h"
#include "sections/core/SeriesConstants.h"

namespace {

constexpr int kFirstSerie = 1;
constexpr int kLastSerie = 4;
// The panel types of the faces drawn edge-on: the roof's and floor's panels, the walls' panels.
constexpr int kRoofPanelType = ModuleFace::kRightSide;
constexpr int kWallPanelType = ModuleFace::kTop;

double JointWidth(int serie)
{
    switch (serie) {
    case 2: return 36.0;
    case 4: return 40.0;
    default: return 0.0;
    }
}

// Series 2 and 4 take the default; no other number gets that far, since Make has already turned it
// away.
double HeightAllowance(int serie)
{
    switch (serie) {
    case 1: return 30.0;
    case 3: return 10.0;
    default: return 40.0;
    }
}

} // namespace

// Only the series decides whether there is a casing: Make(2, 1) has a joint width of 36 and a
// height allowance of 40, Make(5, 1) is empty, so callers test the result first.
std::optional<ProductionCasing> ProductionCasing::Make(int serie, int thicknessCode)
{
    if (serie < kFirstSerie || serie > kLastSerie)
        return std::nullopt;
    ProductionCasing c;
    c.serie = serie;
    c.thicknessCode = thicknessCode;
    c.profileWidth = SeriesConstants::PanelProfileWidth(serie);
    c.jointWidth = JointWidth(serie);
    c.clearance = SeriesConstants::Clearance(serie);
    c.corner = SeriesConstants::CornerSize(serie);
    c.doublePanel = SeriesConstants::DoublePanelThickness(thicknessCode);
    c.heightAllowance = HeightAllowance(serie);
    return c;
}

double ProductionCasing::ProfileOffset(double profile, int panelType, bool inner) const
{
    return SeriesConstants::ProfileOffset(serie, thicknessCode, profile, panelType, inner);
}

double ProductionCasing::FrameOffset() const { return SeriesConstants::UnitProfileOffset(serie, thicknessCode); }

double ProductionCasing::ProfileOffsetOf(double profile) const { return ProfileOffset(profile, kRoofPanelType, true); }

double ProductionCasing::WallProfileOffsetOf(double profile) const { return ProfileOffset(profile, kWallPanelType, true); }

std::optional<ProductionCasing> ProductionCasing::Of(const COffer& unit)
{
    return Make(unit.GetGeometry().GetSerie(), unit.GetGeometry().GetPanelThicknessCode());
}
