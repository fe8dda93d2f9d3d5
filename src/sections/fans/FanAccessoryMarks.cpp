#include "sections/fans/FanAccessoryMarks.h"

#include "sections/fans/FanMotorTechnology.h"

std::vector<FanAccessoryMarks::Mark> FanAccessoryMarks::Of(FanMaker maker, bool plugFan, const FanCandidate* chosen)
{
    const FanMotorTechnology motor = chosen ? FanMotorTechnology::Of(*chosen) : FanMotorTechnology{};
    const bool secondMaker = maker == FanMaker::Gebhardt;
    const bool secondMakersEc = secondMaker && motor.ec;
    const bool ownElectronics = motor.ec || motor.permanentMagnet || motor.amBlue;
    const bool ownSpeedControl = !chosen || ownElectronics;
    return {{kMotorEfficiencyAccessory, !secondMaker || plugFan},
            {kModbusAccessory, maker != FanMaker::EbmPapst},
            {kPaintingAccessory, !secondMaker || secondMakersEc},
            {kThermalProtectionAccessory, maker == FanMaker::EbmPapst || secondMakersEc},
            {kControlBoardAccessory, !ownSpeedControl},
            {kPotentiometerAccessory, !ownSpeedControl},
            {kInverterAccessory, chosen && ownElectronics}};
}

int FanAccessoryMarks::ThermalProtectionFor(FanMaker maker, int value)
{
    if (maker == FanMaker::ZiehlAbegg && value != kThermistors && value != kMakersProtection)
        return kMakersProtection;
    if (maker == FanMaker::Gebhardt && value == kMakersProtection)
        return kThermalContacts;
    return value;
}
