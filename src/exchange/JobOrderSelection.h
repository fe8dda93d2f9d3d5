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

// "A" to "Z" for places 1 to 26; from 27 on, (place - 27) / 26 + 1 letters "A" before the
// letter (place - 27) mod 26 + 1: 27 "AA", 52 "AZ", 53 "AAA".
QString UnitLetter(int place);
QString UnitNumber(const QString& offerNumber, int offerYear, int place);
// The destination to preselect for an offer whose order destination is `offerDestination`.
int PreselectedDestination(int offerDestination);
// Writes the choices into the unit list: a ticked unit gets its code, an unticked one keeps
// its own and is not selected.
void Apply(std::vector<RigheOffertaS>& units, const std::vector<bool>& ticked, const std::vector<QString>& codes);

} // namespace JobOrderSelection
