#pragma once
// The order the fan selection lists its candidates in, best first. Plug fans: by motor
// technology (standard motors first, then AMblue IE3, EC, PMblue IE4; FanRowCodes), then by
// falling static efficiency. Housed fans: by the second maker's arrangement (belt-drive
// arrangements first), then by falling total efficiency. Efficiencies are compared as the grid
// shows them, to two decimals; candidates that tie keep the maker's order. All candidates of one
// selection come from the section's one maker, which is therefore no key. Stateless.
#include "sections/fans/FanSelection.h"

#include <vector>

namespace FanCandidateOrder {

// The efficiency a candidate is listed and ordered by, %: static for a plug fan, total otherwise.
double ListedEfficiency(const FanCandidate& fan, bool plugFans);
void Sort(std::vector<FanSelectionRow>& rows, bool plugFans);

} // namespace FanCandidateOrder
