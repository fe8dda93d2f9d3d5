#pragma once
// The rules of the order selection dialog, apart from its widgets: the number a unit shows
// ("<offer number>-<yy>/<letter>"), the letter of a unit's place, the destination preselected,
// and what OK writes back into the offer's unit list. Plain functions; UI thread.
#include "offer/RigheOffertaS.h"

#include <QString>
#include <vector>

namespace JobOrderSelection {

constexpr int kDefaultDestination = 3;
constexpr int kNoDestination = 5;   // an offer whose order destination is 5 has none of its own

QString UnitNumber(const QString& offerNumber, int offerYear, int place);
// The destination to preselect for an offer whose order destination is `offerDestination`.
int PreselectedDestination(int offerDestination);
// Writes the choices into the unit list: a ticked unit gets its code, an unticked one keeps
// its own and is not selected.
void Apply(std::vector<RigheOffertaS>& units, const std::vector<bool>& ticked, const std::vector<QString>& codes);

} // namespace JobOrderSelection
