#pragma once
// Everything one unit row holds in the offers (or templates) database, read in full before
// any of it reaches the unit: the offer header, the units of the offer, the unit row with its
// terms and its last air treatment, the extra price and glossary lines, the extra junction and
// inspection positions, the section rows in unit order, the rows of their inner parts, their
// accessory rows and their stored results. A load fills one of these and hands it to the unit only once every read has
// succeeded.
#include "offer/COfferteRigheRowAccessor.h"
#include "offer/COfferteRowAccessor.h"
#include "offer/OffertaSezioniRow.h"
#include "offer/RigheOffertaS.h"
#include "offer/TreatmentRecord.h"
#include "offer/przextra.h"
#include "offer/przgloss.h"
#include "sections/core/CSectionAccessoryRecord.h"
#include "sections/core/StoredSectionResults.h"

#include <vector>

struct StoredUnit
{
    COfferteRowAccessor header;
    std::vector<RigheOffertaS> unitRows;          // ascending POSMACCHINA
    COfferteRigheRowAccessor row;
    TreatmentRecord treatment;                    // empty when the row keeps none
    std::vector<przextra> extraPrices;
    std::vector<przgloss> glossaryRows;
    std::vector<short> junctionPositions;         // 1-based; -1 first, -2 last
    std::vector<short> inspectionPositions;
    std::vector<OffertaSezioniRow> sectionRows;   // ascending Posizione
    std::vector<OffertaSezioniRow> partRows;      // inner parts (Crea 1), each naming its owner's row
    std::vector<CSectionAccessoryRecord> accessoryRows;
    StoredSectionResults results;                 // the sections' and parts' stored results
};
