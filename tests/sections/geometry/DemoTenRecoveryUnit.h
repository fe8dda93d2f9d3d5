#pragma once
// The unit of the recovery drawing tests: DEMO 10 at 4000 m³/h with a return part of 4000 m³/h,
// series 1 with 70 mm panels, in a demo archive of its own.
#include "offer/COffer.h"
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/DemoUnitSize.h"
#include "support/SelectedRecoveries.h"

struct DemoTenRecoveryUnit
{
    CatalogueArchive archive;
    AppSessions sessions{archive};
    COffer unit;

    // Opens the sessions and sizes the unit, stacked or not; false when either fails
    // (`sessions.Error()` says why the sessions did not open).
    bool Size(bool stacked = false)
    {
        if (!sessions.IsOpen())
            return false;
        unit.EditRow([](COfferteRigheRowAccessor& row) { row.portatarip = 4000; });
        if (!DemoUnitSize::Choose(unit, archive.Databases().m_dbMacchine, 10, 4000))
            return false;
        unit.EditRow([stacked](COfferteRigheRowAccessor& row) {
            row.Serie = 1;
            row.SpessorePannelli = 1;
            row.verticale = stacked ? 1 : 0;
        });
        return true;
    }

    // Every recovery of the unit given its engine's choice, then its dampers sized, as the
    // validation passes do; false when a recovery found no exchanger.
    bool ChooseRecoveries()
    {
        unit.ValidateSections(true);
        if (!SelectedRecoveries::Adopt(unit))
            return false;
        unit.ValidateSections(false);
        return true;
    }
};
