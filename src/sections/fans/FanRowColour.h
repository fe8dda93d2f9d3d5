#pragma once
// The colour the results grid writes a candidate's name in, so that the motor and the ErP tier
// are seen at a glance: red for a fan that meets no ErP tier, then (taking the place of red)
// blue for the first maker's EC motors ("/H01", "/A01" or a "GR" type), grey for its PMblue IE4
// motors ("/2P61", "/0P61"), green for its AMblue IE3 motors ("/2A41", "/0A41"). Stateless.
#include "sections/fans/FanSelection.h"

#include <QColor>
#include <optional>

namespace FanRowColour {

// None: the grid's own text colour.
std::optional<QColor> Of(const FanSelectionRow& row);

} // namespace FanRowColour
