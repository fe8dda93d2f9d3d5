#pragma once
// The components of a section in the 3D model, sized from the section's own figures where it
// holds them, in the section's slot (x along the unit from the section's start, y up from the
// slot's floor, z across from the slot's side; mm):
//   - a rated water or two-phase coil: its tube pack, finned length across the unit x finned
//     height x pack depth ("BATTERIA_<base>X<alt>X<depth>-<header>-<header>", "BATTERIAEL_..."
//     for an electric heater: its heater face at the heater's depth), where the drawing puts
//     it along the section, centred in the slot;
//   - a fan with a chosen fan: the fan at its installation sizes ("VENT_<designation>") on the
//     floor, in the middle of the section, and a belt drive's motor ("MOTORE_<motor>") beside it;
//   - a plate exchanger with its pack: the pack of plate side s across the unit, turned by 45°
//     ("PIASTRE_<length>X<side>", s√2 along and up);
//     and its fitted dampers at their records' sizes, the unit's damper depth deep
//     ("SERRANDA_<width>X<height>X<depth>"): the exhaust damper at the section's start, the
//     outdoor damper at its end, on the roof or in the end face, the recirculation damper in
//     the partition;
//   - a rotary exchanger with its wheel ("RUOTA_<diameter>X<depth>");
//   - each damper of a mixing box with both its sizes ("SERRANDA_<length>X<height>X<casing>")
//     on the wall its location accessory names;
//   - a filter with its cells arranged: the cell bank at its width and height, its cells'
//     depth along the unit ("FILTRI_<width>X<height>X<depth>-<frame depth>"), a prefilter
//     stage in front of the main one, the stages in the middle of the section;
//   - a silencer with its baffle pack: each baffle at the chosen baffle length, the part's
//     height and its thickness ("SILENZIATORE_<length>X<height>X<thickness>"), the pack of
//     baffles and passages in the middle of the slot;
//   - an evaporative humidifier: its wetted pack at its depth along the unit, the part's
//     height and width ("UMIDIFICATORE_<width>X<height>X<depth>"), on its frame after the
//     component offset where the drawing puts it, and its droplet separator over the same face
//     at the section's end ("SEPARATORE_<width>X<height>X<depth>") when it has one;
//   - a steam humidifier: each lance of its distributor across the part at its height and
//     length ("LANCIA_<length>X<diameter>"), and its separator;
//   - a spray humidifier: its water ramps upright over the part's height, spread across its
//     width ("RAMPA_<height>X<diameter>"), and its separator;
//   - a junction: its flexible joint over the slot's face at its length ("GIUNTO_...");
//   - a housed fan without installation sizes stands at its housing's sizes; a belt drive's
//     motor on its slide rails ("SLITTA_<rail length>").
// Simplified models are boxes only; otherwise the fan's impeller, the wheel and the coil's
// headers are round and the plate pack stands turned. A section without such figures keeps
// the slot-sized stand-in of its kind (ComponentParts).
// Reads the section only; any thread.
#include "production/export3d/ComponentParts.h"

#include <vector>

class CBaseSect;

namespace SectionComponents {

constexpr double kDamperCasing = 120.0;   // mm, the casing depth of the dampers of the demo range (demo data)

// The parts of `section` in a slot `height` x `width` mm; `roof`: mm from the slot's floor to
// the section's own inner roof where it stands higher than its module (a plate over two casing
// pieces), else the slot's height.
std::vector<ComponentPart> Of(const CBaseSect& section, double height, double width, bool simplified, double roof = 0.0);

} // namespace SectionComponents
