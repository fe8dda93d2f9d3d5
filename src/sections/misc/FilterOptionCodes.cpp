#include "sections/misc/FilterOptionCodes.h"

#include "sections/core/SectionKind.h"

#include <map>

namespace {

constexpr int kLightCode = 11;
constexpr int kFloorCode = 12;
constexpr int kOption13Code = 13;
constexpr int kTrayCode = 14;
constexpr int kOption18Code = 18;

constexpr int kLightTextId = 100100;            // sealed light with switch
constexpr int kWalkOnFloorTextId = 102440;
constexpr int kReinforcedFloorTextId = 102450;
constexpr int kOption13TextId = 100150;
constexpr int kSlopedTrayTextId = 102420;
constexpr int kStainlessTrayTextId = 102510;
constexpr int kTrayTextId = 100140;
constexpr int kSideDrainTrayTextId = 12845;
constexpr int kOption18TextId = 12031;

constexpr int N = FilterOptionCodes::kNone;

using Options = FilterOptionCodes::Options;

// Accessory ids and value ids by kind: light, floor, code 13, tray, code 18.
const std::map<int, Options> kOptions{
    {kCarbonFilter, {115, N, 141, 367, 368, 142, 371, 140, 364, 365, 366, N, 719, 189, 508}},
    {kCellFilter, {130, 339, 128, 333, 334, 129, 337, 127, 330, 331, 332, N, 715, 177, 483}},
    {kBagFilter, {106, 283, 132, 343, 344, 133, 347, 131, 340, 341, 342, N, 716, 183, 496}},
    {kCellBagFilter, {109, 289, 135, 351, 352, 136, 355, 134, 348, 349, 350, N, 717, 181, 489}},
    {kAbsoluteFilter, {112, 295, 138, 359, 360, 139, 363, 137, 356, 357, 358, N, 718, 186, 501}},
    {kRotaryFilter, {165, 441, 143, 372, 373, 144, 376, 166, 442, 443, 444, 445, 722, 192, 513}},
    {kElectrostaticFilter, {262, 698, 263, 699, 700, 265, 705, N, N, N, N, N, N, 264, 703}},
};
const Options kNoOptions{};

bool Carries(const std::function<int(int)>& valueOf, int accessory, int value)
{
    return accessory != N && value != N && valueOf(accessory) == value;
}

int TrayTextId(const Options& o, const std::function<int(int)>& valueOf)
{
    const int tray = o.tray == N ? N : valueOf(o.tray);
    if (tray == N || tray == o.trayNone)
        return 0;
    if (tray == o.traySideDrain)
        return kSideDrainTrayTextId;
    if (tray == o.trayPlain)
        return kTrayTextId;
    if (tray == o.traySloped)
        return kSlopedTrayTextId;
    return tray == o.trayStainless ? kStainlessTrayTextId : kTrayTextId;
}

} // namespace

const FilterOptionCodes::Options& FilterOptionCodes::Of(int kind)
{
    const auto it = kOptions.find(kind);
    return it == kOptions.end() ? kNoOptions : it->second;
}

int FilterOptionCodes::TextId(int kind, int code, const std::function<int(int)>& valueOf)
{
    const Options& o = Of(kind);
    switch (code) {
    case kLightCode:
        return Carries(valueOf, o.light, o.lightFitted) ? kLightTextId : 0;
    case kFloorCode: {
        const int floor = o.floor == N ? N : valueOf(o.floor);
        if (floor == N || floor == o.floorNone)
            return 0;
        return floor == o.floorWalkOn ? kWalkOnFloorTextId : kReinforcedFloorTextId;
    }
    case kOption13Code:
        return Carries(valueOf, o.option13, o.option13Fitted) ? kOption13TextId : 0;
    case kTrayCode:
        return TrayTextId(o, valueOf);
    case kOption18Code:
        return Carries(valueOf, o.option18, o.option18Fitted) ? kOption18TextId : 0;
    default:
        return 0;
    }
}
