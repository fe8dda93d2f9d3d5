#include "sections/misc/CFiltriACella.h"

#include "sections/core/IPanelModule.h"
#include "sections/core/IUnitGeometry.h"
#include "sections/core/PartValueCodes.h"
#include "sections/core/SectionKind.h"
#include "sections/core/SeriesConstants.h"
#include "sections/misc/FilterServiceSide.h"

#include <limits>

namespace {
constexpr int kAnyMachine = std::numeric_limits<int>::max();   // the panel filter's door has no size limit
constexpr int kPlateUnitDeck = -1;   // GetLevelValue(1): a plate-recovery unit with only simple sections on top
} // namespace

// G4 synthetic panel cells 48 mm, with strip and corner cells where the machine names them.
CFiltriACella::CFiltriACella(ISectionUnit* unit) : CFiltri(unit, kCellFilter)
{
    ApplyKind(kCellFilter);
    SetCells(2, 3, 10, 11, 1, 7);
}

void CFiltriACella::UpdateInspectionNeed()
{
    m_nInspectionNeed = FilterServiceSide::PanelFilterNeed(*this);
}

bool CFiltriACella::HasInspectionAccess(int) const
{
    return GetInspectionNeed() == kNoInspection || HasOwnDoor(kAnyMachine);
}

void CFiltriACella::CalcPanelDivisions(IPanelModule& module)
{
    const int split = module.GetVariantCode();
    if (IsAtModuleSplit() && split > 0) {
        module.SetCompletionFlag(false);
        return;
    }
    const double length = GetLength();
    CBaseSect::CalcPanelDivisions(module);
    const IUnitGeometry* unit = GetUnitGeometry();
    if (!unit || split != 0 || !IsOnTop() || GetLevelValue(1) != kPlateUnitDeck)
        return;
    if (length <= SeriesConstants::Clearance(unit->GetSerie()))
        return;
    module.SetModuleLength(unit->GetPartValue(PartValue::kAltezza, PartValue::kSupplyPart));
}
