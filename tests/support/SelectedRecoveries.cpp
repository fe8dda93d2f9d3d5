#include "support/SelectedRecoveries.h"

#include "offer/COffer.h"
#include "sections/recovery/CRecuperatoreSect.h"

namespace {

constexpr int kUserMinimum = 1;              // the user's minimum efficiency decides
constexpr double kRelaxedEfficiency = 30.0;  // %
constexpr double kRelaxedDrop = 450.0;       // Pa

} // namespace

namespace SelectedRecoveries {

bool Adopt(COffer& unit)
{
    bool all = true;
    unit.ValidateSections(false);   // new sections take the unit's states and flows
    for (int i = 0; i < unit.GetSectionCount(); ++i) {
        auto* recovery = dynamic_cast<CRecuperatoreSect*>(unit.GetSectionAt(i));
        if (!recovery || recovery->IsCalculated())
            continue;
        RecoveryInputs inputs = recovery->GetInputs();
        if (inputs.PORTESTERNA <= 0.0)
            inputs.PORTESTERNA = unit.Row().Portata;   // a unit without parts of its own: its supply flow
        if (inputs.PORTESPULSA <= 0.0)
            inputs.PORTESPULSA = inputs.PORTESTERNA;
        recovery->SetInputs(inputs);
        RecoverySelection selection = recovery->Calculate();
        if (selection.AutomaticChoice() < 0) {
            // A small demo unit at a high flow: the user would ask less of the exchanger.
            RecoveryInputs relaxed = recovery->GetInputs();
            relaxed.TIPOREND = kUserMinimum;
            relaxed.RENDIMENTO = kRelaxedEfficiency;
            relaxed.DPIMPOSTATA = kRelaxedDrop;
            recovery->SetInputs(relaxed);
            selection = recovery->Calculate();
        }
        all = recovery->ApplySolution(selection, selection.AutomaticChoice()) && all;
    }
    return all;
}

} // namespace SelectedRecoveries
