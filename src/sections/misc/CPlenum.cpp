#include "sections/misc/CPlenum.h"

#include "sections/core/CPanelDivisions.h"
#include "sections/core/IUnitGeometry.h"
#include "sections/core/PartValueCodes.h"
#include "sections/core/SectionKind.h"
#include "sections/core/SeriesConstants.h"

CPlenum::CPlenum(ISectionUnit* unit, int kind)
    : CBaseSectGrid(unit, kind), m_nPlenumType(kind == kPlenum ? kUserPlenumType : kFanPlenumType)
{
    ApplyKind(kind);
    // A fan's plenum offers the accessories of the plenum the user chooses.
    if (kind == kFanPlenum)
        UseAccessoriesOfKind(kPlenum);
}

// --- panel divisions -----------------------------------------------------------------------------

double CPlenum::SplitPanelLength(bool splitFlag) const
{
    const double clearance = SeriesConstants::Clearance(GetUnitGeometry()->GetSerie());
    return GetLength() - (splitFlag ? 2.0 * clearance : 0.0);
}

void CPlenum::CalcPanelDivisions(IPanelModule& module)
{
    if (!IsValid() || !GetUnitGeometry())
        return;
    CBaseSect::CalcPanelDivisions(module);
    const int split = module.GetVariantCode();
    if (split == 0)
        CalcStandardDivisions(module, kReinforcementLength, true);
    if (split < 0 || split > 1 || GetAccessoryValue(kSplitAccessory) != kSplitHere) {
        if (split >= 1)
            module.SetCompletionFlag(false);
        return;
    }
    module.SetCompletionFlag(true);
    if (IsLevelEnd())
        module.SetLevelEndMark(true);
    if (split == 1)
        module.SetModuleLength(GetLength());
    OmegaProfileRecord omega;
    omega.POSXOMEGA = split == 1 ? SplitPanelLength(true) : module.GetModuleLength();
    omega.LUNGHEZZA = GetUnitGeometry()->GetInnerWidth(PartValue::kSupplyPart);
    CPanelDivisions::AddToWall(module, split == 0 ? kTopWall : kBottomWall, omega, m_nPosition);
    module.SetHalfDimension(GetDimensionByUnitKind() / 2.0);
}

void CPlenum::MarkModulePanels(IPanelModule& module)
{
    const int split = module.GetVariantCode();
    if (!IsValid() || !GetUnitGeometry() || split < 0 || split > 1 || GetAccessoryValue(kSplitAccessory) != kSplitHere)
        return;
    const bool splitFlag = module.IsSplitFlag();
    const int wall = splitFlag ? kBottomWall : kTopWall;
    const double width = GetUnitGeometry()->GetInnerWidth(PartValue::kSupplyPart);
    const double length = SplitPanelLength(splitFlag);
    for (int i = 0; i < module.GetPanelCount(wall); ++i) {
        const double a = module.GetPanelLength(wall, i);
        const double b = module.GetPanelHeight(wall, i);
        const bool matches = (a == width && b == length) || (a == length && b == width);
        if (matches && module.GetPanelMark(wall, i) == 0) {
            module.SetPanelMark(wall, i, kMarked);
            return;
        }
    }
}
