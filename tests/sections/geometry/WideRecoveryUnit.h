#pragma once
// The unit of the long recovery drawing tests: DEMO 18 (1390 x 2530 mm, a part at least 2300 mm
// wide) at 20000 m³/h with a return part of 20000 m³/h, series 1 with 70 mm panels, in a demo
// archive of its own.
#include "offer/COffer.h"
#include "sections/recovery/CRecuperatoreSect.h"
#include "sections/recovery/CSerrandeSect.h"
#include "sections/recovery/RecoveryDamperCodes.h"
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/DemoUnitSize.h"
#include "support/SelectedRecoveries.h"

struct WideRecoveryUnit
{
    CatalogueArchive archive;
    AppSessions sessions{archive};
    COffer unit;

    // A recovery of `kind` whose recirculation damper has arrangement `a`, its dampers sized and
    // its engine's choice given, as the validation passes do; null when a step fails
    // (`sessions.Error()` says why the sessions did not open).
    CRecuperatoreSect* Make(int kind, int a)
    {
        if (!sessions.IsOpen())
            return nullptr;
        unit.EditRow([](COfferteRigheRowAccessor& row) { row.portatarip = 20000; });
        if (!DemoUnitSize::Choose(unit, archive.Databases().m_dbMacchine, 18, 20000))
            return nullptr;
        unit.EditRow([](COfferteRigheRowAccessor& row) {
            row.Serie = 1;
            row.SpessorePannelli = 1;
        });
        auto* recovery = dynamic_cast<CRecuperatoreSect*>(unit.AddSection(kind, -1));
        if (!recovery || recovery->GetDamper(CRecuperatoreSect::kRecirculationDamper)
                                 .SetAccessoryValue(RecoveryDamperCodes::kRecirculationAccessory, a) != 0)
            return nullptr;
        unit.ValidateSections(true);
        if (!SelectedRecoveries::Adopt(unit))
            return nullptr;
        unit.ValidateSections(false);
        return recovery->IsValid() ? recovery : nullptr;
    }
};
