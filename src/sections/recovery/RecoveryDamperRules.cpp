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
