#include "sections/misc/FilterServiceSide.h"

#include "sections/core/CBaseSect.h"
#include "sections/core/IUnitGeometry.h"
#include "sections/core/SectionKind.h"

namespace {

const CBaseSect* SectionInFront(const CBaseSect& filter)
{
    const IUnitGeometry* unit = filter.GetUnitGeometry();
    return unit ? unit->FindPrevSectionOfGroup(filter.GetPosition(), 1) : nullptr;
}

} // namespace

bool FilterServiceSide::GivesAccess(const CBaseSect* neighbour)
{
    constexpr int kDoorSide = 1;
    if (!neighbour || !neighbour->GivesAccess(kDoorSide))
        return false;
    switch (neighbour->GetKind()) {
    case kCellFilter:
    case kBagFilter:
    case kCellBagFilter:
    case kSteamHumidifier:
    case kPackHumidifier:
    case kSprayHumidifier:
        return false;
    default:
        return true;
    }
}

int FilterServiceSide::PanelFilterNeed(const CBaseSect& filter)
{
    return GivesAccess(SectionInFront(filter)) ? CBaseSect::kInspectionInFront : CBaseSect::kNoInspection;
}

int FilterServiceSide::Opposite(int need)
{
    if (need == CBaseSect::kInspectionInFront)
        return CBaseSect::kInspectionBehind;
    return need == CBaseSect::kInspectionBehind ? CBaseSect::kInspectionInFront : need;
}

int FilterServiceSide::SideWithdrawalNeed(int need, bool withNeighbours, const CBaseSect* neighbour)
{
    return withNeighbours && GivesAccess(neighbour) ? need : CBaseSect::kNoInspection;
}
