#pragma once
// What the rating driver does for the coils whose tube side is a saturated fluid: the condensing
// coil (steam or a condensing refrigerant) and the direct-expansion coil. The input checks and
// tube rules of each, the saturation-side fields of the rating request, the order of the
// automatic geometry choice, the condensing pressure the next run sends while the returned
// pressure crosses 1 bar, and the results that go into the coil row and its saturation side.
// Pure functions; any thread.
#include "makers/coil/CoilRatingInput.h"
#include "makers/coil/CoilRatingResults.h"
#include "sections/coils/CoilRatingRequest.h"
#include "sections/coils/TwoPhaseSide.h"

#include <optional>
#include <vector>

namespace TwoPhaseCoilRules {

constexpr int kSteam = 9;
constexpr double kSteamSteelPressure = 46.92;   // bar, saturation pressure at 260 °C (IF97)
constexpr double kSteamSteelTemp = 260.0;       // °C
constexpr double kSteamMaxPressure = 85.88;     // bar, saturation pressure at 300 °C (IF97)
constexpr double kSteamMaxTemp = 300.0;         // °C
constexpr double kRefrigerantMaxTemp = 80.0;    // °C on P60 and P40
constexpr double kDxHotInlet = 60.0;            // °C inlet air refused
constexpr double kDxFrostPitch = 3.0;           // mm, smallest fin pitch below 0 °C evaporating
constexpr double kSteamModeLimit = 1.0;         // bar
constexpr int kTextNoSaturation = 47510;
constexpr int kTextTargetAboveCondensing = 47515;

// The kind's checks after the checks every coil shares: 0 when the rating may run, else the
// text id to show. May move the tube of a steam coil to one that stands the pressure, and the
// fin pitch of a frosting direct-expansion coil to kDxFrostPitch.
int CheckInput(const CoilRatingRequest& request, CoilSectionRow& row);

// Fills the saturation side of `in` (fluid, family, pressures or temperatures, superheat,
// subcooling, circuits) over the water fields the construction filling left; with
// `fixedCircuits` the circuits of `in` stay.
void FillInput(const CoilRatingRequest& request, const CoilSectionRow& row, CoilRatingInput& in, bool fixedCircuits);

// The request of the next run of a condensing coil when the pressure the rating returned lies
// on the other side of 1 bar than the one sent (the steam mode depends on it); none otherwise.
std::optional<CoilRatingInput> NextPressureRun(const CoilRatingInput& sent, const CoilRatingResults& results);

// The geometries of the automatic choice, in rating order; the last one is compared with the
// cheapest of the others.
std::vector<int> AutomaticOrder(const CoilRatingRequest& request);

// Takes the saturation-side results into the row and the side after an accepted rating.
void CopyResults(const CoilRatingRequest& request, const CoilRatingResults& results, CoilSectionRow& row,
                 TwoPhaseSide& side);

} // namespace TwoPhaseCoilRules
