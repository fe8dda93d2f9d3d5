#pragma once
// What confirming the start sheet does to the document's unit, once every page has accepted its
// values: a new offer becomes a fresh unit carrying the header and the chosen size; a further
// unit of the open offer empties the unit (its sections go, the offer header, its list of units
// and the casing codes stay) and sizes it anew. UI thread.
#include <memory>

class COffer;
class StartSizeForm;
struct OfferHeaderForm;

namespace StartSheetCommit {

// A fresh unit of a new offer with `header` and `size` applied.
std::unique_ptr<COffer> NewOffer(const OfferHeaderForm& header, const StartSizeForm& size);
// Empties `unit` and applies `size` to it as a further unit of its offer.
void FurtherUnit(COffer& unit, const StartSizeForm& size);

} // namespace StartSheetCommit
