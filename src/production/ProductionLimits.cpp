#include "production/ProductionLimits.h"

#include "offer/COffer.h"
#include "sections/core/PartValueCodes.h"

namespace ProductionLimits {

double LengthLimit(const COffer& unit)
{
    return unit.GetGeometry().GetFrameWidth(PartValue::kSupplyPart) > kWideFrame ? kShortPiece : kLongPiece;
}

} // namespace ProductionLimits
