#pragma once
// Writing a size chosen from the size list into a unit row: designation, number, inner and
// outer dimensions, face velocity and key of the supply part, the size's packing time and
// machine codes; and giving the return part the supply part's size.
#include "offer/COfferteRigheRowAccessor.h"
#include "offer/UnitSizeData.h"
#include "data/SizeListEntry.h"

namespace ChosenSize {

// What confirming a size page writes: the design flows (the former ones kept as the previous
// flows), the chosen size for the supply part and, with a return flow, for the return part.
void Apply(const SizeListEntry& chosen, int supplyFlow, int returnFlow, COfferteRigheRowAccessor& row,
           UnitSizeData& size);

void ApplyToSupply(const SizeListEntry& chosen, COfferteRigheRowAccessor& row, UnitSizeData& size);
// The return part takes the supply part's size and carries `returnFlow` m³/h.
void CopyToReturn(int returnFlow, COfferteRigheRowAccessor& row, UnitSizeData& size);

} // namespace ChosenSize
