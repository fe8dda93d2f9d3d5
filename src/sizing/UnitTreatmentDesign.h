#pragma once
// Sizes the unit for its air treatment. The heat recoveries take the new design states of both
// streams and rate their chosen exchanger at them. Then the treatment walks the unit in winter and
// in summer from the season's mixture, and each coil of that season takes the air the section
// before it hands on as its design inlet and the treatment's target for its place; a coil that
// was rated is rated again where its design point changed, so a new climate re-sizes the coils.
// The checks the treatment asks for (the cooling coil in winter, the winter-sized post-heater in
// summer) are rated on the air the walk hands those coils in the check season. The outlets of the
// walk become the unit's outlet states. UI thread only (the coils rate themselves).
#include <QStringList>

class COffer;
class ICoilRatingEngine;

namespace UnitTreatmentDesign {

// Returns the messages of the recoveries whose exchanger is no longer a solution, of the coils
// that could not be rated at their new design point (they
// stay unrated until the user rates them), that could not treat the air that reached them, or
// whose check failed.
QStringList Run(COffer& unit, const ICoilRatingEngine& engine);

} // namespace UnitTreatmentDesign
