#include "sections/misc/MixingBoxExtent.h"

#include "sections/core/CBaseSect.h"
#include "sections/core/IUnitGeometry.h"
#include "sections/core/SectionKind.h"
#include "sections/misc/CCamereMiscela.h"
#include "sections/misc/MixingBoxDoors.h"

namespace MixingBoxExtent {

void ExtendForDamperOnTop(const CBaseSect& section, DrawnExtent& extent)
{
    const int kind = section.GetKind();
    const IUnitGeometry* unit = section.GetUnitGeometry();
    if ((kind != kMixingBox1 && kind != kMixingBox2) || section.GetPosition() != 1 || !unit || !unit->IsStacked())
        return;
    const int location = section.GetAccessoryValue(CCamereMiscela::kLocationAccessory);
    if (location == CCamereMiscela::kFrontLocation)
        extent.left -= kBeforeFrontDamper;
    else if (location == MixingBoxDoors::kTopWall)
        extent.top += kAboveTopDamper;
}

} // namespace MixingBoxExtent
