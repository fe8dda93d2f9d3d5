#include "sections/misc/MixingBoxDoors.h"

#include "sections/core/IUnitGeometry.h"
#include "sections/core/PartValueCodes.h"
#include "sections/core/SectionKind.h"
#include "sections/misc/CCamereMiscela.h"

namespace MixingBoxDoors {

namespace {

bool IsFilterKind(int kind)
{
    return kind == kCarbonFilter || kind == kCellFilter || kind == kBagFilter || kind == kCellBagFilter ||
           kind == kRotaryFilter || kind == kElectrostaticFilter;
}

// The next section on the box's deck, or the one after it when that is a junction.
const CBaseSect* NextPastJunction(const IUnitGeometry& unit, int position)
{
    const CBaseSect* next = unit.FindNextSectionOfGroup(position, 1);
    return next && next->GetKind() == kJunction ? unit.FindNextSectionOfGroup(position, 2) : next;
}

bool NextTakesDoor(const IUnitGeometry& unit, int position)
{
    const CBaseSect* next = unit.FindNextSectionOfGroup(position, 1);
    return next && next->AcceptsInspectionDoor();
}

int PartLocation(const CCamereMiscela* part)
{
    return part ? part->GetAccessoryValue(kPartLocationAccessory) : -1;
}

// Kinds 6 and 7 inside a module: by their damper's location.
bool OneOrTwoDamperDoor(const CCamereMiscela& box, const IUnitGeometry& unit)
{
    const int location = box.GetAccessoryValue(kLocationAccessory);
    if (box.GetKind() == kMixingBox1) {
        if (location == kOtherSideWall)
            return !box.IsModuleStart() || NextTakesDoor(unit, box.GetPosition());
        return (location == kTopWall || location == kTopWall2) && NextTakesDoor(unit, box.GetPosition());
    }
    const int returnLocation = PartLocation(box.GetReturnDamper());
    return location != kSideWall && returnLocation != kPartSideWall && returnLocation != kPartTopWall2 &&
           NextTakesDoor(unit, box.GetPosition());
}

bool ThreeDamperDoor(const CCamereMiscela& box, const IUnitGeometry& unit, bool flag)
{
    const int exhaust = PartLocation(box.GetExhaustDamper());
    if (box.IsModuleEnd() || exhaust == kPartSideWall)
        return false;
    if (box.GetAccessoryValue(kPartLocationAccessory) == kPartSideWall)
        return exhaust == kPartOtherSideWall;
    const CBaseSect* next = NextPastJunction(unit, box.GetPosition());
    return next && next->AcceptsInspectionDoor() && flag;
}

} // namespace

bool HasDoor(const CCamereMiscela& box, bool flag)
{
    const IUnitGeometry* unit = box.GetUnitGeometry();
    if (!unit)
        return false;
    if (box.IsAtModuleSplit()) {
        const CBaseSect* next = NextPastJunction(*unit, box.GetPosition());
        return next && IsFilterKind(next->GetKind());
    }
    if (box.GetKind() != kMixingBox3 && !box.IsModuleEnd() && OneOrTwoDamperDoor(box, *unit))
        return true;
    return box.GetKind() == kMixingBox3 && ThreeDamperDoor(box, *unit, flag);
}

bool HasDoubleDoor(const CCamereMiscela& box)
{
    const auto partDouble = [](const CCamereMiscela* part) {
        return part && part->GetAccessoryValue(kPartDoubleDoorAccessory) == kPartDoubleDoorValue;
    };
    switch (box.GetKind()) {
    case kMixingBox1:
        return box.GetAccessoryValue(kDoubleDoorAccessory) == kDoubleDoorValue;
    case kMixingBox2:
        return box.GetAccessoryValue(kDoubleDoorAccessory) == kDoubleDoorValue || partDouble(box.GetReturnDamper());
    case kMixingBox3:
        return partDouble(&box) || partDouble(box.GetExhaustDamper());
    default:
        return false;
    }
}

int HasPanelDivision(const CCamereMiscela& box, int type)
{
    constexpr int kStartDivision = 1;
    constexpr int kEndDivision = 2;
    constexpr double kWidePart = 1800.0;   // mm
    const IUnitGeometry* unit = box.GetUnitGeometry();
    const int location = box.GetAccessoryValue(kLocationAccessory);
    const bool sideWall = box.GetKind() == kMixingBox1 && (location == kSideWall || location == kOtherSideWall);
    if (!unit || (type != kStartDivision && type != kEndDivision))
        return 0;
    if (type == kStartDivision) {
        if (!sideWall)
            return 0;
        if (unit->GetPartValue(PartValue::kBase, box.GetPosition()) > kWidePart && !box.IsModuleEnd())
            return 2;
        return box.IsModuleStart() ? 0 : 1;
    }
    if (HasDoor(box, true))
        return 1;
    if (!sideWall)
        return 0;
    if (location == kOtherSideWall)
        return 1;
    const CBaseSect* next = unit->FindNextSectionOfGroup(box.GetPosition(), 1);
    return next && next->HasInspectionAccess(1) ? 0 : 1;
}

} // namespace MixingBoxDoors
