#include "offer/wizard/StartSheetCommit.h"

#include "offer/COffer.h"
#include "offer/wizard/OfferHeaderForm.h"
#include "offer/wizard/StartSizeForm.h"

namespace StartSheetCommit {

namespace {

// The sized unit is new in its offer: no stored row, no price, default air states for its flow.
void FinishSizing(COffer& unit, const StartSizeForm& size)
{
    COfferteRigheRowAccessor row = unit.Row();
    UnitSizeData data = unit.SizeData();
    size.ApplyTo(row, data);
    row.verticale = 0;
    row.Riferimento.clear();
    unit.ApplyRowEdit(row, data);
    unit.ForgetStoredRow();
    unit.m_bNewUnit = true;
    unit.FinishSizing();
    unit.ResetAirTreatment();
}

} // namespace

std::unique_ptr<COffer> NewOffer(const OfferHeaderForm& header, const StartSizeForm& size)
{
    auto unit = std::make_unique<COffer>();
    COfferteRowAccessor stored = unit->Header();
    COfferteRigheRowAccessor row = unit->Row();
    header.StoreInto(stored, row);
    unit->ApplyHeaderEdit(stored);
    unit->SetHeaderKey(stored.IDOffer);
    unit->ApplyRowEdit(row);
    FinishSizing(*unit, size);
    unit->m_bNewOffer = true;
    return unit;
}

void FurtherUnit(COffer& unit, const StartSizeForm& size)
{
    const auto header = unit.Header();
    const int previousFlow = unit.Row().Portata;
    const int previousReturnFlow = unit.Row().portatarip;
    unit.Reset(false, false);
    unit.ApplyHeaderEdit(header);
    unit.SetHeaderKey(header.IDOffer);
    unit.m_bNewOffer = header.IDOffer < 0;
    FinishSizing(unit, size);
    // The flows before the sheet, not those of the emptied unit.
    UnitSizeData data = unit.SizeData();
    data.prevPortata = previousFlow;
    data.prevPortatarip = previousReturnFlow;
    unit.ApplySizeData(data);
}

} // namespace StartSheetCommit
