#include "offer/wizard/StartSheetCommit.h"

#include "offer/COffer.h"
#include "offer/wizard/OfferHeaderForm.h"
#include "offer/wizard/StartSizeForm.h"

namespace StartSheetCommit {

namespace {

// The sized unit is new in its offer: no stored row, no price, default air states for its flow.
void FinishSizing(COffer& unit, const StartSizeForm& size)
{
    size.ApplyTo(unit.m_row, unit.m_size);
    unit.m_row.IDOfferRighe = -1;
    unit.m_row.verticale = 0;
    unit.m_row.Riferimento.clear();
    unit.m_bNewUnit = true;
    unit.FinishSizing();
    unit.ResetAirTreatment();
}

} // namespace

std::unique_ptr<COffer> NewOffer(const OfferHeaderForm& header, const StartSizeForm& size)
{
    auto unit = std::make_unique<COffer>();
    header.StoreInto(unit->m_header, unit->m_row);
    FinishSizing(*unit, size);
    unit->m_bNewOffer = true;
    return unit;
}

void FurtherUnit(COffer& unit, const StartSizeForm& size)
{
    const auto header = unit.m_header;
    const int previousFlow = unit.m_row.Portata;
    const int previousReturnFlow = unit.m_row.portatarip;
    unit.Reset(false, false);
    unit.m_header = header;
    unit.m_bNewOffer = header.IDOffer < 0;
    FinishSizing(unit, size);
    // The flows before the sheet, not those of the emptied unit.
    unit.m_size.prevPortata = previousFlow;
    unit.m_size.prevPortatarip = previousReturnFlow;
}

} // namespace StartSheetCommit
