#include "sections/fans/FanAccessoryCoupling.h"

#include "sections/fans/CVentMandata.h"
#include "sections/fans/FanDriveAccessories.h"

namespace {

constexpr int kOutletAccessory = 52;
constexpr int kEndOutlet = 148, kTopOutlet = 149, kBottomOutlet = 150, kTopOutlet2 = 619;
constexpr int kSecondDoorOption = 157, kDoorAccessory = 56, kSecondDoor = 158;
constexpr int kTerminalOption = 759, kTerminalAccessory = 285, kTerminalValue = 777;
constexpr int kOutsideTerminal = 776, kTerminalCoverAccessory = 277, kTerminalCoverValue = 758;

bool IsVertical(int outlet) { return outlet == kTopOutlet || outlet == kBottomOutlet || outlet == kTopOutlet2; }

using namespace FanAccessoryCoupling;

void AddMotorKindRule(FanMaker maker, int value, std::vector<std::pair<int, int>>& set)
{
    if (value == kHighEfficiencyPlugMotor && maker != FanMaker::ZiehlAbegg)
        set.emplace_back(kMotorKindAccessory, kHighEfficiencyMotor);
    if (maker == FanMaker::EbmPapst)
        set.emplace_back(kMotorKindAccessory, kPlainMotor);
    if (value == kHighEfficiencyMotor && maker == FanMaker::ZiehlAbegg)
        set.emplace_back(kMotorKindAccessory, kHighEfficiencyPlugMotor);
}

void AddMakerOptionRule(FanMaker maker, int value, std::vector<std::pair<int, int>>& set)
{
    if (maker == FanMaker::ZiehlAbegg && value != kFirstMakerOtherOption && value != kFirstMakerOption)
        set.emplace_back(kMakerOptionAccessory, kFirstMakerOption);
    if (maker == FanMaker::Gebhardt && value == kFirstMakerOption)
        set.emplace_back(kMakerOptionAccessory, kSecondMakerOption);
}

} // namespace

std::vector<std::pair<int, int>> FanAccessoryCoupling::Of(const CVentMandata& fan, int accessory, int value)
{
    std::vector<std::pair<int, int>> set;
    if (accessory == kOutletAccessory) {
        const bool floorInside = value == kBottomOutlet && !fan.IsLevelEnd();
        const bool lowerReturnInside = !fan.IsLevelStart() && fan.IsReturnFan() && !fan.IsOnTop();
        if (floorInside || (lowerReturnInside && IsVertical(value)))
            set.emplace_back(kOutletAccessory, kEndOutlet);
    }
    if (value == kSecondDoorOption && !fan.IsLevelEnd()) {
        const int outlet = fan.GetAccessoryValue(kOutletAccessory);
        if ((outlet != kTopOutlet && outlet != kTopOutlet2) || !fan.IsLevelStart())
            set.emplace_back(kDoorAccessory, kSecondDoor);
    }
    if (value == kTerminalOption)
        set.emplace_back(kTerminalAccessory, kTerminalValue);
    if (value == kOutsideTerminal)
        set.emplace_back(kTerminalCoverAccessory, kTerminalCoverValue);
    const int kind = FanDriveAccessories::kInverterAccessory;
    if (accessory == kind && value != fan.GetAccessoryValue(kind))
        set.emplace_back(kind, fan.GetAccessoryValue(kind));
    if (accessory == kMotorKindAccessory)
        AddMotorKindRule(fan.GetSettings().maker, value, set);
    if (accessory == kMakerOptionAccessory)
        AddMakerOptionRule(fan.GetSettings().maker, value, set);
    return set;
}
