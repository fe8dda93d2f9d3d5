#include "sections/core/DrawingCasing.h"

#include "sections/core/IUnitGeometry.h"
#include "sections/core/PartValueCodes.h"
#include "sections/core/SeriesConstants.h"

DrawingCasing DrawingCasing::At(const IUnitGeometry& unit, int position)
{
    DrawingCasing c;
    c.serie = unit.GetSerie();
    const int code = unit.GetPanelThicknessCode();
    c.P = SeriesConstants::PanelProfileWidth(c.serie);
    c.T = SeriesConstants::DoublePanelThickness(code);
    c.t = SeriesConstants::PanelThickness(code);
    c.k = SeriesConstants::Clearance(c.serie);
    c.F = SeriesConstants::UnitProfileOffset(c.serie, code);
    c.corner = SeriesConstants::CornerSize(c.serie);
    const DamperSettings& dampers = unit.GetDamperSettings();
    c.S = dampers.depth;
    c.firstSideOption = dampers.firstSideOption;
    c.secondSideOption = dampers.secondSideOption;
    c.innerWidth = unit.GetInnerWidth(position);
    c.innerHeight = unit.GetInnerHeight(position);
    c.outerWidth = unit.GetOuterWidth(position);
    c.outerHeight = unit.GetOuterHeight(position);
    c.frameWidth = c.innerWidth + 2.0 * c.P;
    c.supplyInnerWidth = unit.GetInnerWidth(PartValue::kSupplyPart);
    return c;
}
