#pragma once
// The letters that name a unit's place in its offer, as offer numbers, file names, the unit
// list and the job order print them.
#include <QString>

namespace UnitPlaceLetters {

// "A" to "Z" for places 1 to 26; from 27 on, (place - 27) / 26 + 1 letters "A" before the
// letter of (place - 27) mod 26: 27 "AA", 52 "AZ", 53 "AAA", 79 "AAAA". Empty below 1.
QString Of(int place);

} // namespace UnitPlaceLetters
