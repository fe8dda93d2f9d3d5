#include "sections/recovery/RecoveryDamperRules.h"

#include "sections/core/SectionKind.h"
#include "sections/recovery/CSerrandeSect.h"
#include "sections/recovery/RecoveryDamperCodes.h"

namespace Codes = RecoveryDamperCodes;

RecoveryDamperRules::Outcome RecoveryDamperRules::OnAccessoryChosen(CRecuperatoreSect& section,
                                                                    CRecuperatoreSect::Damper which, int accessory,
                                                                    int value)
{
    Outcome outcome;
    CSerrandeSect& damper = section.GetDamper(which);
    if (value == Codes::kHeatedValue || value == Codes::kUnheatedValue)
        damper.ApplyDamperType();
    if (accessory == Codes::kFilterAccessory || accessory == Codes::kFittedAccessory)
        outcome.airPathChanged = true;
    if (accessory != Codes::kRecirculationAccessory)
        return outcome;
    const bool plate = section.GetKind() == kPlateRecovery;
    if (plate && (value == Codes::kNoRecirculation || value == Codes::kRecirculationFitted))
        outcome.reselectPlate = true;
    if (!plate && (value == Codes::kBypassRecirculation || value == Codes::kRecirculationFitted)) {
        damper.SetAccessoryValue(Codes::kRecirculationAccessory, Codes::kNoRecirculation);
        outcome.gridReverted = true;
    }
    return outcome;
}

bool RecoveryDamperRules::ApplyDamperSet(CRecuperatoreSect& section, int value)
{
    if (value != Codes::kFrontalDampers && value != Codes::kOpeningsOnly)
        return false;
    const bool frontal = value == Codes::kFrontalDampers;
    CSerrandeSect& outdoor = section.GetDamper(CRecuperatoreSect::kOutdoorDamper);
    CSerrandeSect& exhaust = section.GetDamper(CRecuperatoreSect::kExhaustDamper);
    const int fitted = frontal ? Codes::kDamperFitted : Codes::kOpeningOnly;
    for (CSerrandeSect* damper : {&outdoor, &exhaust}) {
        damper->SetAccessoryValue(Codes::kFittedAccessory, fitted);
        if (frontal)
            damper->SetAccessoryValue(Codes::kPositionAccessory, Codes::kFrontPosition);
    }
    outdoor.SetAccessoryValue(Codes::kFilterAccessory, frontal ? Codes::kFilterFitted : Codes::kNoFilter);
    return true;
}
