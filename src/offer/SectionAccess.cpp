#include "offer/SectionAccess.h"

#include "sections/core/CBaseSect.h"
#include "sections/core/SectionKind.h"

namespace {

constexpr int kDamperTypeAccessory = 26;

// A one-damper mixing box whose damper type leaves its face open to a door.
bool IsOpenMixingBox(const CBaseSect& section)
{
    const int value = section.GetAccessoryValue(kDamperTypeAccessory);
    return value == 61 || value == 62 || value == 473;
}

} // namespace

bool SectionAccess::IsClosed(const CBaseSect& section)
{
    switch (section.GetKind()) {
    case kMixingBox1: return !IsOpenMixingBox(section);
    case kMixingBox2:
    case kMixingBox3:
    case kCellFilter:
    case kPlenum:
    case kSilencer:
    case kFan:
    case kPlateRecovery:
    case kRotaryRecovery:
    case kFanPlenum:
    case kInspection:
    case kUvTunnel: return false;
    default: return true;
    }
}

bool SectionAccess::GivesAccess(const CBaseSect& section)
{
    switch (section.GetKind()) {
    case kPlenum:
    case kFan:
    case kFanPlenum:
    case kInspection: return true;
    default: return false;
    }
}

int SectionAccess::InspectionNeed(const CBaseSect& section)
{
    switch (section.GetKind()) {
    case kCarbonFilter:
    case kBagFilter:
    case kCellBagFilter:
    case kElectrostaticFilter: return kNeedInFront;
    case kAbsoluteFilter: return kNeedBehind;   // changed from its clean side
    case kRotaryFilter: return kNeedOneSide;
    default: return kNoNeed;
    }
}

bool SectionAccess::ServesOnlyItself(const CBaseSect& section)
{
    switch (section.GetKind()) {
    case kCellFilter:
    case kBagFilter:
    case kCellBagFilter:
    case kSteamHumidifier:
    case kPackHumidifier:
    case kSprayHumidifier: return true;
    default: return false;
    }
}
