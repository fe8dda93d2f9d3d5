#include "support/RecirculationDamper.h"

#include "offer/COffer.h"
#include "offer/UnitRecalculation.h"
#include "sections/recovery/CRecuperatoreSect.h"
#include "sections/recovery/CSerrandeSect.h"
#include "sections/recovery/RecoveryDamperCodes.h"

namespace RecirculationDamper {

QString FitTheBypassDamper(COffer& unit) { return FitTheDamper(unit, RecoveryDamperCodes::kBypassRecirculation); }

QString FitTheDamper(COffer& unit, int arrangement)
{
    CRecuperatoreSect* recovery = nullptr;
    for (int i = 0; i < unit.GetSectionCount() && !recovery; ++i)
        recovery = dynamic_cast<CRecuperatoreSect*>(unit.GetSectionAt(i));
    if (!recovery)
        return QStringLiteral("the unit has no heat recovery");
    CSerrandeSect& recirculation = recovery->GetDamper(CRecuperatoreSect::kRecirculationDamper);
    if (recirculation.SetAccessoryValue(RecoveryDamperCodes::kRecirculationAccessory, arrangement) != 0)
        return QStringLiteral("the recovery refuses the recirculation damper %1").arg(arrangement);
    const RecoverySelection selection = recovery->Calculate();
    if (!recovery->ApplySolution(selection, selection.AutomaticChoice()))
        return QStringLiteral("no exchanger for %1 with its recirculation damper").arg(recovery->GetName());
    UnitRecalculation(unit).RecalculateUnit();   // the damper sized to its place, the unit measured again
    return QString();
}

} // namespace RecirculationDamper
