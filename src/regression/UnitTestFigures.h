#pragma once
// Takes the figures of a unit just recomputed and priced (TestUnitResult): price, weight,
// dimensions, labour, its modules and panels from the last panelisation, and each section's
// price, labour, weight, pressure drop, length, sheet area and detail values.
// Runs on the thread that owns the unit.
#include "regression/TestUnitResult.h"

class COffer;

namespace UnitTestFigures {

// `airFlow` is the supply air flow the unit was tested at (m³/h).
TestUnitResult Take(COffer& unit, int idOffer, int idRow, int airFlow);

} // namespace UnitTestFigures
