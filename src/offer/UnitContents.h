#pragma once
// Everything a unit holds that a load replaces, as one movable value: the stored fields, the
// lists and the sections (which keep pointing at the unit they were built for). A load parks
// the unit's previous content in one of these and puts it back when the load fails.
#include "offer/COfferteRigheRowAccessor.h"
#include "offer/COfferteRowAccessor.h"
#include "offer/IUnitProductionData.h"
#include "offer/RigheOffertaS.h"
#include "offer/przextra.h"
#include "offer/przgloss.h"

#include <memory>
#include <vector>

class CBaseSect;

struct UnitContents
{
    COfferteRowAccessor header;
    COfferteRigheRowAccessor row;
    std::vector<RigheOffertaS> unitRows;
    std::vector<przextra> extraPrices;
    std::vector<przgloss> glossaryRows;
    std::vector<short> junctionPositions;
    std::vector<short> inspectionPositions;
    std::vector<std::unique_ptr<CBaseSect>> sections;
    std::unique_ptr<IUnitProductionData> productionData;   // modules point at `sections`
    bool bNewOffer = true;
    bool bNewUnit = true;
    bool bUnitReady = false;
    bool bSizeChosen = false;
    bool bHasPrice = false;
    bool bStoredInTemplates = false;
    double dVelgasRip = 0.0;
    double dPressure = 101325.0;
};
